#pragma once

#include <string>
#include <string_view>

namespace gates {

// The number without the blanks, dashes, dots and brackets people write in it.
std::string numberOf(std::string_view typed);

}  // namespace gates
