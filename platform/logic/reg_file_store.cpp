#include "platform/logic/reg_file_store.h"

#include "common/composed.h"

#include <cstdlib>
#include <system_error>

#include "common/cp1251.h"
#include "common/file_io.h"
#include "common/xdg_folders.h"
#include "platform/logic/regedit_format.h"

namespace {

// Far beyond any key the program writes; a bigger file is not read into memory.
constexpr std::uintmax_t kMaxFileSize = 1 << 20;

// kPartial: parsed, but some values could not be read.
enum class FileState { kMissing, kParsed, kPartial, kBroken, kUnreadable };

// Reads the file into key and the names of values it could not read into
// unread; the bytes of a file not wholly read go to broken.
FileState readKey(const std::filesystem::path& file, RegKey* key, std::vector<std::string>* unread,
                  std::string* broken) {
    std::error_code ec;
    std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (ec) {
        return ec == std::errc::no_such_file_or_directory ? FileState::kMissing
                                                          : FileState::kUnreadable;
    }
    // A device or a folder holds no settings; writing tells what it is.
    if (!std::filesystem::is_regular_file(status)) {
        return FileState::kMissing;
    }
    std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxFileSize) {
        return FileState::kUnreadable;
    }
    auto text = fileio::readFile(file);
    if (!text || text->size() > kMaxFileSize) {
        return FileState::kUnreadable;
    }
    std::vector<std::string> missed;
    auto parsed = regedit::parse(*text, RegFileStore::kKeyPath, &missed);
    FileState state =
        !parsed ? FileState::kBroken : (missed.empty() ? FileState::kParsed : FileState::kPartial);
    if (broken && state != FileState::kParsed) {
        *broken = std::move(*text);
    }
    if (key && parsed) {
        *key = std::move(*parsed);
    }
    if (unread) {
        *unread = std::move(missed);
    }
    return state;
}

void setReport(std::string* report, std::string text) {
    if (report) {
        *report = std::move(text);
    }
}

std::string keptAs(const char* what, const std::filesystem::path& file,
                   const std::filesystem::path& copy) {
    return composed::fill(composed::kSettingsFileKept,
                          {file.string(), what, copy.filename().string()});
}

bool makeFolder(const std::filesystem::path& folder, std::string* report) {
    // Only the user may look into the settings folder; the master key file lives there too.
    std::string error;
    if (!folder.empty() && !fileio::makeFolders(folder, 0700, &error)) {
        setReport(report, error);
        return false;
    }
    return true;
}

}  // namespace

std::filesystem::path RegFileStore::defaultFile() {
    return fileFor(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

std::filesystem::path RegFileStore::fileFor(const char* xdgConfigHome, const char* home) {
    return xdg::baseFolder(xdgConfigHome, home, ".config") / "Parlino" / "settings.reg";
}

std::string RegFileStore::unreadNotice() const {
    if (unreadAtStart_.empty()) {
        return {};
    }
    std::string names;
    for (const auto& name : unreadAtStart_) {
        names += (names.empty() ? "" : ", ") + cp1251::toUtf8(name);
    }
    return composed::fill(composed::kSettingsUnread, {names});
}

RegKey RegFileStore::open() {
    RegKey key;
    std::vector<std::string> unread;
    FileState state = readKey(file_, &key, &unread, nullptr);
    if (!unreadableAtStart_) {
        unreadableAtStart_ = state == FileState::kUnreadable;
        unreadAtStart_ = std::move(unread);
    }
    return key;
}

bool RegFileStore::close(const RegKey& key, std::string* report) {
    if (!makeFolder(file_.parent_path(), report)) {
        return false;
    }
    std::string broken;
    FileState state = readKey(file_, nullptr, nullptr, &broken);
    if (unreadableAtStart_.value_or(false) && state != FileState::kMissing) {
        state = FileState::kUnreadable;
    }
    std::string kept;
    if (state != FileState::kMissing && state != FileState::kParsed) {
        std::string error;
        auto copy = state == FileState::kUnreadable ? fileio::moveAside(file_, &error)
                                                    : fileio::keepCopy(file_, broken, &error);
        if (!copy) {
            setReport(report, error);
            return false;
        }
        const char* what = state == FileState::kBroken ? PARLINO_TR_NOOP("Messages", "испорчен")
                           : state == FileState::kPartial
                               ? PARLINO_TR_NOOP("Messages", "прочитан не полностью")
                               : PARLINO_TR_NOOP("Messages", "не удалось прочитать");
        kept = keptAs(what, file_, *copy);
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
