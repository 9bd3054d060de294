#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The number history file, which the window and the command both update:
// each joins its numbers to the file as it stands then, under one lock on the
// file's folder, so that neither loses a number the other added.
namespace history_file {

// A missing file counts as empty; one that cannot be read is left as it is.
bool remember(const std::filesystem::path& file, const std::vector<std::string>& numbers,
              std::string* error = nullptr);

}  // namespace history_file
