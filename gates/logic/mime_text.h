#pragma once

#include <string>
#include <string_view>

// A mail's 8-bit text made fit for servers and readers that expect 7-bit
// lines: quoted-printable bodies (RFC 2045) and encoded-word headers (RFC 2047).
namespace mime {

// A byte above 127.
bool hasEightBit(std::string_view bytes);

// The bytes in quoted-printable: each line break (CR LF, a lone CR or LF)
// a hard CR LF, no line longer than 76 characters with soft breaks.
std::string quotedPrintable(std::string_view bytes);

// A header's value as B-encoded words of the charset, each at most 75
// characters and every line of the header, "name: " on the first, at most
// 76; the words after the first on continuation lines. In "utf-8" no word
// ends inside a character.
std::string encodedWords(std::string_view headerName, std::string_view value,
                         std::string_view charset);

}  // namespace mime
