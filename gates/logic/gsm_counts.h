#pragma once

#include <string_view>

#include "gates/logic/gate.h"

// How a phone cuts a text into SMS (3GPP TS 23.038): in the GSM 7-bit
// alphabet when every character is in it, 160 septets alone or 153 a part,
// the extension characters taking two; else in UCS-2, 70 characters alone or
// 67 a part, a character beyond the Basic Multilingual Plane taking two.
namespace gates {

// Septets of a character in the GSM 7-bit alphabet, 0 for one outside it.
int gsmSeptets(char16_t c);

// The characters of a text with LF line breaks (in UTF-16 units, as phones
// count them), and the SMS it makes.
Counts phoneCounts(std::u16string_view text);

}  // namespace gates
