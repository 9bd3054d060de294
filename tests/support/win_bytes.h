#pragma once

#include <string>

#include "common/cp1251.h"

// Windows-1251 bytes of a UTF-8 literal, as the data and settings files hold text.
inline std::string win(const char* utf8) {
    return cp1251::fromUtf8(utf8);
}
