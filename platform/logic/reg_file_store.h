#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/logic/reg_key.h"

// The settings key kept as a REGEDIT4 text file (Windows-1251), the format
// that Windows' registry editor imports. Opening reads the file and creates
// nothing on disk; only close() writes, atomically.
class RegFileStore {
public:
    static constexpr const char* kKeyPath = "HKEY_LOCAL_MACHINE\\Software\\Parlino";

    explicit RegFileStore(std::filesystem::path file) : file_(std::move(file)) {}

    // ${XDG_CONFIG_HOME:-$HOME/.config}/Parlino/settings.reg, from this process's environment.
    static std::filesystem::path defaultFile();
    // The same for the variables given (null when unset); a relative
    // XDG_CONFIG_HOME is ignored, and without HOME the password database's home stands.
    static std::filesystem::path fileFor(const char* xdgConfigHome, const char* home);

    // A missing, unreadable or unparsable file reads as an empty key; so does
    // a device such as /dev/null. A value that cannot be read is left out.
    RegKey open();
    // What the user is told of the values the first opening could not read
    // (they keep their defaults); empty when it read them all.
    std::string unreadNotice() const;

    // Writes the key, creating the folder. A file that could not be parsed or
    // held a value that could not be, or could not be read when first opened, is first kept beside
    // under the first free name of settings.reg.bad, settings.reg.bad.1, ...; report then says
    // where. On failure report says why, and the old file stays.
    bool close(const RegKey& key, std::string* report = nullptr);

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    // Whether the first opening found a file it could not read: what the run
    // then holds is defaults, which must not take that file's place unkept.
    std::optional<bool> unreadableAtStart_;
    std::vector<std::string> unreadAtStart_;
};
