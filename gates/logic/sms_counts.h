#pragma once

#include <string_view>

#include "gates/logic/gate.h"

// How the gates that cut the text themselves count it: every SMS holds 160
// characters, less what the gate keeps of it for itself. Texts are
// Windows-1251, or code points, with CR LF line breaks.
namespace gates {

inline constexpr int kSmsLength = 160;

// Characters of the message, line breaks not counted.
int charCount(std::string_view text);
int charCount(std::u32string_view text);

// Parts needed to send every character of text as it goes out (a line break
// is two characters): 1 for an empty text, 0 when partLength is below 1.
int partCount(std::string_view text, int partLength);
int partCount(std::u32string_view text, int partLength);

// What the SMS leaves for text once reserve characters are kept; 0 or below
// when nothing is left.
int partLengthAfter(long long reserve);

Counts countsOf(std::string_view text, int partLength);
Counts countsOf(std::u32string_view text, int partLength);

}  // namespace gates
