#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gates {

// The number without the blanks, dashes, dots and brackets people write in it.
std::string numberOf(std::string_view typed);

// Why a typed number cannot be a phone's (no digit; a character but a leading
// "+" and those numberOf drops; more than 15 digits after "+", E.164), or nothing.
std::optional<std::string> phoneNumberRefusal(std::string_view typed);

}  // namespace gates
