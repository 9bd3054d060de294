#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace utf8 {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool isValid(std::string_view bytes);
// Valid UTF-8 with at least one character beyond ASCII: plain ASCII reads the
// same in every code page, so only this tells a UTF-8 text apart.
bool looksLikeUtf8Text(std::string_view bytes);

// The code points of a text, a byte that starts no well-formed sequence as
// U+FFFD; and back.
std::u32string codePoints(std::string_view bytes);
std::string fromCodePoints(std::u32string_view text);
// One code point written at the end of out.
void append(std::string& out, char32_t c);
// In UTF-16, a code point beyond the Basic Multilingual Plane as two units.
std::u16string toUtf16(std::string_view bytes);
// And back, a lone surrogate as U+FFFD.
std::string fromUtf16(std::u16string_view units);

// The most characters of a server's or a file's words that are shown.
inline constexpr std::size_t kMostShown = 200;
// The text as it may be shown: printable characters only, at most `most`.
std::string printablePrefix(std::string_view text, std::size_t most = kMostShown);

}  // namespace utf8
