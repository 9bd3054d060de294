/*
 * Counts the characters of a text and the SMS parts it needs, with one template each for
 * single-byte text and code points. The two counts differ on purpose: CR and LF are left out of
 * the characters but take room in the parts, so "ab" CR LF "cd" is 4 characters and fills 6
 * places.
 */
#include "gates/logic/sms_counts.h"

#include <algorithm>

namespace gates {

namespace {

template <typename Char>
int charsOf(std::basic_string_view<Char> text) {
    // The lines' lengths added up: every character but the line breaks.
    auto breaks =
        std::count_if(text.begin(), text.end(), [](Char c) { return c == '\r' || c == '\n'; });
    return static_cast<int>(text.size() - static_cast<std::size_t>(breaks));
}

template <typename Char>
int partsOf(std::basic_string_view<Char> text, int partLength) {
    // Guards the division below; partLengthAfter gives 0 when the reserve takes the whole SMS.
    if (partLength < 1) {
        return 0;
    }
    if (text.empty()) {
        return 1;
    }
    // Rounds up: with 160 to a part, 160 characters give 319 / 160 = 1 and 161 give 320 / 160 = 2.
    // The sum is made in long long so that it cannot overflow an int.
    auto length = static_cast<long long>(text.size());
    return static_cast<int>((length + partLength - 1) / partLength);
}

}  // namespace

int charCount(std::string_view text) {
    return charsOf(text);
}

int charCount(std::u32string_view text) {
    return charsOf(text);
}

int partCount(std::string_view text, int partLength) {
    return partsOf(text, partLength);
}

int partCount(std::u32string_view text, int partLength) {
    return partsOf(text, partLength);
}

int partLengthAfter(long long reserve) {
    // Compared before the cast, so a reserve too large for an int still gives 0. A reserve of 40
    // leaves 120.
    return reserve >= kSmsLength ? 0 : kSmsLength - static_cast<int>(reserve);
}

Counts countsOf(std::string_view text, int partLength) {
    return {charCount(text), partCount(text, partLength)};
}

Counts countsOf(std::u32string_view text, int partLength) {
    return {charCount(text), partCount(text, partLength)};
}

}  // namespace gates
