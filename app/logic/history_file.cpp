/*
 * Merges numbers into a history file by reading it whole, updating a NumberHistory and writing all
 * entries back, under one folder lock.
 */
#include "app/logic/history_file.h"

#include "app/logic/number_history.h"
#include "common/file_io.h"
#include "common/os.h"

namespace history_file {

bool remember(const std::filesystem::path& file, const std::vector<std::string>& numbers,
              std::string* error) {
    std::filesystem::path folder = file.parent_path();
    // Held while the file is read, merged and replaced.
    os::FolderLock lock(folder.empty() ? "." : folder);
    NumberHistory history;
    std::string why;
    if (auto lines = fileio::readLines(file, &why)) {
        history.load(*lines);
    } else {
        std::error_code ec;
        // A missing file means an empty history. One that exists, or whose existence can't be
        // determined, is left alone: writing now would replace entries that were never read.
        if (std::filesystem::exists(file, ec) || ec) {
            if (error) {
                *error = why;
            }
            return false;
        }
    }
    for (const auto& number : numbers) {
        history.remember(number);
    }
    return fileio::writeLines(file, history.entries(), error);
}

}  // namespace history_file
