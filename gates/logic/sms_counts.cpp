/*
 * Pure arithmetic behind the SMS counters: the two counts differ, since the character count skips
 * line breaks while the part count takes every byte that goes out.
 */
#include "gates/logic/sms_counts.h"

#include <algorithm>

namespace gates {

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
    // Division rounded up: 161 characters at 160 a part give (161 + 159) / 160 = 2. The sum is a
    // long long so that adding partLength cannot overflow an int.
    return static_cast<int>((length + partLength - 1) / partLength);
}

int partLengthAfter(long long reserve) {
    return reserve >= kSmsLength ? 0 : kSmsLength - static_cast<int>(reserve);
}

Counts countsOf(std::string_view text, int partLength) {
    return {charCount(text), partCount(text, partLength)};
}

}  // namespace gates
