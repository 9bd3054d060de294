#pragma once

#include <string>

#include "common/cp1251.h"

// Windows-1251 bytes of a UTF-8 literal, as the data and settings files hold text.
inline std::string win(const char* utf8) {
    return cp1251::fromUtf8(utf8);
}

// A UTF-8 literal as Windows' regedit writes a version 5 export: UTF-16LE
// after its byte order mark.
inline std::string utf16le(const char* utf8) {
    std::string out = "\xFF\xFE";
    for (char16_t c : cp1251::decode(cp1251::fromUtf8(utf8))) {
        out += static_cast<char>(c & 0xff);
        out += static_cast<char>(c >> 8);
    }
    return out;
}
