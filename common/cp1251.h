#pragma once

#include <string>
#include <string_view>

// Windows-1251, the single-byte code page of every text the program keeps,
// reads and sends. The forms convert at their boundary; the plain layer sees
// only these bytes.
namespace cp1251 {

// A character that the code page cannot hold becomes '?'.
std::string encode(std::u16string_view text);
std::u16string decode(std::string_view bytes);
bool canEncode(char16_t c);

// Letter case of the code page: Latin and Cyrillic letters, Ё and the
// Ukrainian and Belarusian letters.
char toLower(char c);
bool equalIgnoringCase(std::string_view a, std::string_view b);
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix);
// <0, 0 or >0 as a sorts before, with or after b, letter case ignored.
int compareIgnoringCase(std::string_view a, std::string_view b);

// The program's own texts are written in UTF-8 in the source.
std::string toUtf8(std::string_view bytes);
std::string fromUtf8(std::string_view utf8);

}  // namespace cp1251
