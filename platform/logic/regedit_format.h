#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/logic/reg_key.h"

// REGEDIT4 text: a "REGEDIT4" line, the key in brackets, then one value a
// line: "name"="text" (\\ and \" escaped), "name"=dword:0000000a,
// "name"=hex:4a,0f (lines may continue with a trailing backslash).
namespace regedit {

std::string format(const RegKey& key, std::string_view keyPath);

// nullopt when the text is not REGEDIT4 or holds a line it cannot read.
// Values of other keys than keyPath are ignored.
std::optional<RegKey> parse(std::string_view text, std::string_view keyPath);

}  // namespace regedit
