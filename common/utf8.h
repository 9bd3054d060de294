#pragma once

#include <string_view>

namespace utf8 {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool isValid(std::string_view bytes);
// Valid UTF-8 with at least one character beyond ASCII: plain ASCII reads the
// same in every code page, so only this tells a UTF-8 text apart.
bool looksLikeUtf8Text(std::string_view bytes);

}  // namespace utf8
