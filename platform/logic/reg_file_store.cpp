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

enum class FileState { kMissing, kParsed, kBroken, kUnreadable };

// Reads the file into key; a broken file's bytes go to broken.
FileState readKey(const std::filesystem::path& file, RegKey* key, std::string* broken) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        return errno == ENOENT ? FileState::kMissing : FileState::kUnreadable;
    }
    // A device or a folder holds no settings; writing tells what it is.
    if (!S_ISREG(st.st_mode)) {
        return FileState::kMissing;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > kMaxFileSize) {
        return FileState::kUnreadable;
    }
    auto text = fileio::readFile(file);
    if (!text || text->size() > kMaxFileSize) {
        return FileState::kUnreadable;
    }
    auto parsed = regedit::parse(*text, RegFileStore::kKeyPath);
    if (!parsed) {
        if (broken) {
            *broken = std::move(*text);
        }
        return FileState::kBroken;
    }
    if (key) {
        *key = std::move(*parsed);
    }
    return FileState::kParsed;
}

void setReport(std::string* report, std::string text) {
    if (report) {
        *report = std::move(text);
    }
}

std::string describe(const char* what, const std::filesystem::path& path, int err) {
    return std::string(what) + " «" + path.string() + "»: " + std::strerror(err);
}

std::string keptAs(const char* what, const std::filesystem::path& file,
                   const std::filesystem::path& copy) {
    return "Файл настроек «" + file.string() + "» " + what + "; он сохранён как «" +
           copy.filename().string() + "»";
}

bool makeFolder(const std::filesystem::path& folder, std::string* report) {
    // Only the user may look into the settings folder; the master key file lives there too.
    std::error_code ec;
    if (folder.empty() || std::filesystem::is_directory(folder, ec)) {
        return true;
    }
    std::filesystem::create_directories(folder.parent_path(), ec);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        setReport(report, describe("Не удается создать папку", folder, errno));
        return false;
    }
    if (!std::filesystem::is_directory(folder, ec)) {
        setReport(report, describe("Не удается создать папку", folder, ENOTDIR));
        return false;
    }
    return true;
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

RegKey RegFileStore::open() {
    RegKey key;
    FileState state = readKey(file_, &key, nullptr);
    if (!unreadableAtStart_) {
        unreadableAtStart_ = state == FileState::kUnreadable;
    }
    return key;
}

bool RegFileStore::close(const RegKey& key, std::string* report) {
    if (!makeFolder(file_.parent_path(), report)) {
        return false;
    }
    std::string broken;
    FileState state = readKey(file_, nullptr, &broken);
    if (unreadableAtStart_.value_or(false) && state != FileState::kMissing) {
        state = FileState::kUnreadable;
    }
    std::string kept;
    if (state == FileState::kBroken || state == FileState::kUnreadable) {
        std::string error;
        auto copy = state == FileState::kBroken ? fileio::keepCopy(file_, broken, &error)
                                                : fileio::moveAside(file_, &error);
        if (!copy) {
            setReport(report, error);
            return false;
        }
        kept =
            keptAs(state == FileState::kBroken ? "испорчен" : "не удалось прочитать", file_, *copy);
        // Kept once; the next close writes over the file this one writes.
        unreadableAtStart_ = false;
    }
    std::string error;
    if (!fileio::writeFileAtomically(file_, regedit::format(key, kKeyPath), &error, 0600)) {
        setReport(report, kept.empty() ? error : kept + "\n" + error);
        return false;
    }
    setReport(report, kept);
    return true;
}
