#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A list file read at start and written back at close. When it existed but
// could not be read, writing it back would put an empty list over what it
// holds, so it is left as it was and the writer says so.
class LoadedFile {
public:
    explicit LoadedFile(std::filesystem::path path) : path_(std::move(path)) {}

    std::optional<std::vector<std::string>> readLines(std::string* error = nullptr);
    bool writeLines(const std::vector<std::string>& lines, std::string* error = nullptr) const;

    const std::filesystem::path& path() const { return path_; }
    bool unreadable() const { return unreadable_; }

private:
    std::filesystem::path path_;
    bool unreadable_ = false;
};

// What the close tells the user about a file that it left alone.
std::string leftUnread(const std::filesystem::path& path);
