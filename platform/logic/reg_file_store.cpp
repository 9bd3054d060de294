#include "platform/logic/reg_file_store.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "common/file_io.h"
#include "platform/logic/regedit_format.h"

namespace {

// Far beyond any key the program writes; a bigger file is not read into memory.
constexpr std::uintmax_t kMaxFileSize = 1 << 20;

enum class FileState { kMissing, kParsed, kBroken };

FileState readKey(const std::filesystem::path& file, RegKey* key) {
    std::error_code ec;
    auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) {
        return FileState::kMissing;
    }
    if (!std::filesystem::is_regular_file(status) ||
        std::filesystem::file_size(file, ec) > kMaxFileSize || ec) {
        return FileState::kBroken;
    }
    auto text = fileio::readFile(file);
    if (!text || text->size() > kMaxFileSize) {
        return FileState::kBroken;
    }
    auto parsed = regedit::parse(*text, RegFileStore::kKeyPath);
    if (!parsed) {
        return FileState::kBroken;
    }
    if (key) {
        *key = std::move(*parsed);
    }
    return FileState::kParsed;
}

void setError(std::string* error, std::string text) {
    if (error) {
        *error = std::move(text);
    }
}

std::string describe(const char* what, const std::filesystem::path& path, int err) {
    return std::string(what) + " «" + path.string() + "»: " + std::strerror(err);
}

}  // namespace

std::filesystem::path RegFileStore::defaultFile() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path base;
    if (config && *config) {
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home ? home : ".") / ".config";
    }
    return base / "Parlino" / "settings.reg";
}

RegKey RegFileStore::open() const {
    RegKey key;
    readKey(file_, &key);
    return key;
}

bool RegFileStore::close(const RegKey& key, std::string* error) const {
    std::filesystem::path folder = file_.parent_path();
    if (!folder.empty()) {
        // Only the user may look into the settings folder; the master key file lives there too.
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec)) {
            std::filesystem::create_directories(folder.parent_path(), ec);
            if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
                setError(error, describe("Не удается создать папку", folder, errno));
                return false;
            }
            if (!std::filesystem::is_directory(folder, ec)) {
                setError(error, describe("Не удается создать папку", folder, ENOTDIR));
                return false;
            }
        }
    }
    if (readKey(file_, nullptr) == FileState::kBroken) {
        std::filesystem::path bad = file_;
        bad += ".bad";
        if (::rename(file_.c_str(), bad.c_str()) != 0) {
            setError(error, describe("Не удается сохранить испорченный файл", file_, errno));
            return false;
        }
    }
    std::error_code ec;
    bool existed = std::filesystem::exists(file_, ec);
    if (!fileio::writeFileAtomically(file_, regedit::format(key, kKeyPath), error)) {
        return false;
    }
    // A later write keeps the file's mode.
    if (!existed) {
        ::chmod(file_.c_str(), 0600);
    }
    return true;
}
