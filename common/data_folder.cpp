#include "common/data_folder.h"

#include "common/tr_mark.h"

#include <array>
#include <cstdlib>
#include <system_error>

#include "common/file_io.h"
#include "common/xdg_folders.h"

namespace {

constexpr std::array<std::string_view, 3> kWrittenFiles = {"telephone.dat", "smtp.dat",
                                                           "DIvore.adr"};

std::string describe(const char* what, const std::filesystem::path& path, std::error_code err) {
    return std::string(what) + " «" + path.string() + "»: " + err.message();
}

bool isPresent(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// The copy is written whole beside the target first, then linked in under its
// name: a link never replaces a file, so a file the user made meanwhile stays,
// and a crash never leaves half a copy under the real name.
bool copyIfMissing(const std::filesystem::path& from, const std::filesystem::path& to,
                   std::string* error) {
    auto content = fileio::readFile(from, error);
    if (!content) {
        return false;
    }
    std::filesystem::path staged = to;
    staged.replace_filename("." + to.filename().string() + ".first-run");
    if (!fileio::writeFileAtomically(staged, *content, error)) {
        return false;
    }
    bool ok = true;
    std::error_code ec;
    std::filesystem::create_hard_link(staged, to, ec);
    // A file system without hard links: the check and the rename are not one step there.
    if (ec && ec != std::errc::file_exists && !isPresent(to)) {
        std::filesystem::rename(staged, to, ec);
        if (ec) {
            *error = describe(PARLINO_TR_NOOP("Messages", "Не удается записать файл"), to, ec);
            ok = false;
        }
    }
    std::filesystem::remove(staged, ec);
    fileio::flushFolder(to.parent_path());
    return ok;
}

}  // namespace

DataFolder DataFolder::locate(const std::filesystem::path& programFolder, const char* xdgDataHome,
                              const char* home) {
    std::filesystem::path shipped = programFolder.parent_path() / "share" / "parlino";
    std::error_code ec;
    if (std::filesystem::is_directory(shipped, ec)) {
        return DataFolder(shipped, userFolderFor(xdgDataHome, home));
    }
    return DataFolder(programFolder);
}

DataFolder DataFolder::forProgram(const std::filesystem::path& programFolder) {
    return locate(programFolder, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::filesystem::path DataFolder::userFolderFor(const char* xdgDataHome, const char* home) {
    return xdg::baseFolder(xdgDataHome, home, std::filesystem::path(".local") / "share") /
           "Parlino";
}

bool DataFolder::isWrittenFile(std::string_view name) {
    for (auto written : kWrittenFiles) {
        if (name == written) {
            return true;
        }
    }
    return false;
}

std::filesystem::path DataFolder::file(std::string_view name) const {
    std::filesystem::path own = user_ / name;
    if (isWrittenFile(name) || isPresent(own)) {
        return own;
    }
    return shipped_ / name;
}

bool DataFolder::copyWrittenFiles(std::string* error) const {
    if (!installed()) {
        return true;
    }
    std::string first;
    std::string failure;
    // The phone book and the number history are the user's own: only the user may look in.
    if (!fileio::makeFolders(user_, 0700, &first)) {
        if (error) {
            *error = first;
        }
        return false;
    }
    for (auto name : kWrittenFiles) {
        if (!isPresent(user_ / name) && !copyIfMissing(shipped_ / name, user_ / name, &failure) &&
            first.empty()) {
            first = failure;
        }
    }
    if (error && !first.empty()) {
        *error = first;
    }
    return first.empty();
}
