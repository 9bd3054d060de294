#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Where the data files are. Run from the build tree, all of them lie in the
// "data" folder beside the program's executable, as shipped and as written.
// Installed, the shipped files lie read-only in ../share/parlino/ next to the
// program's folder, so the package works wherever it is unpacked, and the files
// the program writes live in the user's data folder: nothing is ever written
// into the installed tree. The working folder plays no part.
class DataFolder {
public:
    // The build tree's layout: everything in programFolder/data.
    explicit DataFolder(const std::filesystem::path& programFolder)
        : DataFolder(programFolder / "data", programFolder / "data") {}
    // The installed layout: the shipped files in one folder, the user's in another.
    DataFolder(std::filesystem::path shippedFolder, std::filesystem::path userFolder)
        : shipped_(std::move(shippedFolder)), user_(std::move(userFolder)) {}

    // Installed when the shipped data lie in ../share/parlino/ beside the program's
    // folder; the user's folder then follows the XDG variables given (null when unset).
    static DataFolder locate(const std::filesystem::path& programFolder, const char* xdgDataHome,
                             const char* home);
    // locate() with this process's environment.
    static DataFolder forProgram(const std::filesystem::path& programFolder);
    // ${XDG_DATA_HOME:-$HOME/.local/share}/Parlino; a relative XDG_DATA_HOME is
    // ignored, and without HOME the password database's home stands.
    static std::filesystem::path userFolderFor(const char* xdgDataHome, const char* home);

    // The files the program writes; all others it only reads.
    static bool isWrittenFile(std::string_view name);

    // The path to read or write a data file at. A written file always lies in the
    // user's folder; a read-only one is the user's own when there is one, else the
    // shipped one.
    std::filesystem::path file(std::string_view name) const;

    // Gives the user a copy of each shipped written file that the user's folder
    // lacks, as at the first run, never over a file already there. Returns false,
    // with the first failure's text, when a copy could not be made.
    bool copyWrittenFiles(std::string* error = nullptr) const;

    bool installed() const { return shipped_ != user_; }
    const std::filesystem::path& shippedFolder() const { return shipped_; }
    const std::filesystem::path& userFolder() const { return user_; }

private:
    std::filesystem::path shipped_;
    std::filesystem::path user_;
};
