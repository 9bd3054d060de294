#pragma once

#include <filesystem>
#include <string>

#include "platform/logic/reg_key.h"

// The settings key kept as a REGEDIT4 text file (Windows-1251), the format
// that Windows' registry editor imports. Opening reads the file and creates
// nothing on disk; only close() writes, atomically.
class RegFileStore {
public:
    static constexpr const char* kKeyPath = "HKEY_LOCAL_MACHINE\\Software\\Parlino";

    explicit RegFileStore(std::filesystem::path file) : file_(std::move(file)) {}

    // ${XDG_CONFIG_HOME:-$HOME/.config}/Parlino/settings.reg
    static std::filesystem::path defaultFile();

    // A missing, unreadable or unparsable file reads as an empty key.
    RegKey open() const;

    // Writes the key, creating the folder. A file that could not be parsed is
    // first kept beside as settings.reg.bad. On failure the old file stays.
    bool close(const RegKey& key, std::string* error = nullptr) const;

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};
