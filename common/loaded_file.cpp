/*
 * Reads a list file and remembers when that read failed on a file that is there; a later write is
 * then refused. The read has to come first, since writes are let through until one has failed.
 */
#include "common/loaded_file.h"

#include "common/composed.h"

#include <system_error>

#include "common/file_io.h"

std::optional<std::vector<std::string>> LoadedFile::readLines(std::string* error) {
    auto lines = fileio::readLines(path_, error);
    // A missing file (or a link to nothing) has nothing to lose.
    std::error_code ec;
    bool missing =
        std::filesystem::status(path_, ec).type() == std::filesystem::file_type::not_found &&
        ec == std::errc::no_such_file_or_directory;
    // Worked out anew on every read, so a later read that succeeds lifts the block.
    unreadable_ = !lines && !missing;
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
