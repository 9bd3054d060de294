#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/logic/reg_key.h"

// REGEDIT4 text: a "REGEDIT4" line, the key in brackets, then one value a
// line: "name"="text" (\\ and \" escaped), "name"=dword:0000000a,
// "name"=hex:4a,0f (lines may continue with a trailing backslash).
namespace regedit {

std::string format(const RegKey& key, std::string_view keyPath);

// Reads REGEDIT4 and the "Windows Registry Editor Version 5.00" that Windows
// exports, in UTF-16LE after its byte order mark or in Windows-1251. The key
// may also lie under WOW6432Node, as a 32-bit program's does on 64-bit
// Windows; values of other keys are ignored. A value that cannot be read is
// left out and its name (or the start of its line) goes to unread. nullopt
// when the text is no such file: another header, a line outside any key, a
// key line without its bracket.
std::optional<RegKey> parse(std::string_view text, std::string_view keyPath,
                            std::vector<std::string>* unread = nullptr);

}  // namespace regedit
