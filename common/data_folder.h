#pragma once

#include <filesystem>
#include <string_view>

// The data files lie in a "data" folder beside the program's executable; the
// working folder plays no part.
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path programFolder)
        : folder_(std::move(programFolder) / "data") {}

    std::filesystem::path file(std::string_view name) const { return folder_ / name; }
    const std::filesystem::path& path() const { return folder_; }

private:
    std::filesystem::path folder_;
};
