#pragma once

#include <cstddef>
#include <string_view>

#include "settings/logic/settings.h"

// How many characters of message go into one SMS, and how many SMS a text
// makes, for the current gate. Texts are Windows-1251 with CR LF line breaks.
namespace counts {

inline constexpr int kSmsLength = 160;

struct Reserve {
    TGate gate = TGate::gtEmail;
    std::size_t emailLength = 0;    // own address, gate 0
    std::size_t subjectLength = 0;  // subject line, gate 0
    bool numeric = false;           // part numbers, gates 1 and 2
    bool cyrillic = false;          // the Cyrillic choice, gate 1
};

// 160 minus the gate's reserve; may be 0 or below for gate 0.
int partLength(const Reserve& reserve);

// Characters of the message, line breaks not counted.
int charCount(std::string_view text);

// Parts needed to send every character of text as it goes out (a line break
// is two characters): 1 for an empty text, 0 when partLength is below 1.
int partCount(std::string_view text, int partLength);

}  // namespace counts
