#pragma once

#include <string>

// How the settings file begins: the format line, a blank line, the program's key.
inline const std::string kSettingsHeader =
    "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Parlino]\r\n";
