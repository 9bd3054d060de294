#include "common/loaded_file.h"

#include "common/composed.h"

#include <sys/stat.h>

#include <cerrno>

#include "common/file_io.h"

std::optional<std::vector<std::string>> LoadedFile::readLines(std::string* error) {
    auto lines = fileio::readLines(path_, error);
    // A missing file (or a link to nothing) has nothing to lose.
    struct stat st {};
    unreadable_ = !lines && !(::stat(path_.c_str(), &st) != 0 && errno == ENOENT);
    return lines;
}

bool LoadedFile::writeLines(const std::vector<std::string>& lines, std::string* error) const {
    if (unreadable_) {
        if (error) {
            *error = leftUnread(path_);
        }
        return false;
    }
    return fileio::writeLines(path_, lines, error);
}

std::string leftUnread(const std::filesystem::path& path) {
    return composed::fill(composed::kUnreadAtStart, {path.string()});
}
