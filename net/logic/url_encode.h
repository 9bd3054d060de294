#pragma once

#include <string>
#include <string_view>

namespace net {

// The web gates' form encoding of Windows-1251 bytes: digits and Latin
// letters as themselves, a blank as "+", every other byte as "%" and two
// upper-case hexadecimal digits.
std::string urlEncode(std::string_view bytes);

}  // namespace net
