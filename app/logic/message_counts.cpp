/*
 * Turns a gate's reserve into the room left for text in one SMS, and a text into its character and
 * part counts.
 */
#include "app/logic/message_counts.h"

#include <algorithm>

#include "gates/logic/gate_table.h"

namespace counts {

int partLength(const Reserve& r) {
    return kSmsLength -
           gates::reserveOf(r.gate, {r.emailLength, r.subjectLength, r.cyrillic, r.numeric});
}

int charCount(std::string_view text) {
    // The lines' lengths added up: every character but the line breaks.
    auto breaks =
        std::count_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; });
    return static_cast<int>(text.size() - static_cast<std::size_t>(breaks));
}

int partCount(std::string_view text, int partLength) {
    if (partLength < 1) {
        return 0;
    }
    if (text.empty()) {
        return 1;
    }
    auto length = static_cast<long long>(text.size());
    // Division rounded up: with partLength 70, 140 bytes give 209 / 70 = 2 parts and 141 give 210
    // / 70 = 3.
    return static_cast<int>((length + partLength - 1) / partLength);
}

}  // namespace counts
