#pragma once

#include <filesystem>

// Where the user's settings and data live: XDG_CONFIG_HOME and XDG_DATA_HOME
// when they name an absolute folder, else the usual folders under the home.
namespace xdg {

// home when set and not empty, else the user's home in the password database
// (the working folder only where even that has none).
std::filesystem::path homeFolder(const char* home);

// The variable's folder when it holds an absolute path (a relative one is
// ignored), else belowHome under the home folder.
std::filesystem::path baseFolder(const char* variable, const char* home,
                                 const std::filesystem::path& belowHome);

}  // namespace xdg
