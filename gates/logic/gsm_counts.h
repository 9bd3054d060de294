#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gates/logic/gate.h"

// How a phone cuts a text into SMS (3GPP TS 23.038): in the GSM 7-bit
// alphabet when every character is in it, 160 septets alone or 153 a part,
// the extension characters taking two; else in UCS-2, 70 characters alone or
// 67 a part, a character beyond the Basic Multilingual Plane taking two.
namespace gates {

// Septets of a character in the GSM 7-bit alphabet, 0 for one outside it.
int gsmSeptets(char16_t c);

// Whether every character of a text is in the GSM 7-bit alphabet.
bool inGsmAlphabet(std::u16string_view text);

// The septets of a text wholly in the alphabet, an extension character as
// the escape (0x1B) and its code.
std::string gsmSeptetCodes(std::u16string_view text);

enum class SmsCoding { Gsm7, Ucs2 };

// The SMS of a text: one, or the parts of a concatenated message.
struct SmsCut {
    SmsCoding coding = SmsCoding::Gsm7;
    std::vector<std::u16string> parts;
};

SmsCut cutIntoSms(std::u16string_view text);

// The text with each CR LF as the one LF a phone counts and sends.
std::string withLfBreaks(std::string_view utf8);

// A text as phones count it: UTF-16 with LF line breaks.
std::u16string smsText(std::string_view utf8);

// The characters of a text with LF line breaks (in UTF-16 units, as phones
// count them), and the SMS it makes.
Counts phoneCounts(std::u16string_view text);

}  // namespace gates
