#pragma once

#include <string>
#include <string_view>

namespace net {

// The web gates' form encoding of Windows-1251 bytes: digits and Latin
// letters as themselves, a blank as "+", every other byte as "%" and two
// upper-case hexadecimal digits.
std::string urlEncode(std::string_view bytes);

// RFC 3986 escaping: the unreserved characters as themselves, a blank as "+"
// where blankAsPlus (a form's), every other byte as "%" and two upper-case
// hexadecimal digits.
std::string percentEncode(std::string_view bytes, bool blankAsPlus);

}  // namespace net
