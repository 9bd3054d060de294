/*
 * Turns a composed message from UTF-8 into Windows-1251, counts the characters lost on the way,
 * and trims an operator's domain.
 */
#include "gates/logic/outgoing.h"

#include <algorithm>

#include "common/cp1251.h"
#include "common/utf8.h"

namespace gates {

Outgoing inCp1251(const Outgoing& o) {
    Outgoing out = o;
    out.number = cp1251::fromUtf8(o.number);
    out.operatorDomain = cp1251::fromUtf8(o.operatorDomain);
    out.subject = cp1251::fromUtf8(o.subject);
    out.text = cp1251::fromUtf8(o.text);
    return out;
}

std::size_t outsideCp1251(std::string_view utf8) {
    std::size_t lost = 0;
    for (char32_t c : utf8::codePoints(utf8)) {
        // The range is checked before the cast, which would cut a code point above 0xFFFF down to
        // a different character.
        lost += c > 0xFFFF || !cp1251::canEncode(static_cast<char16_t>(c)) ? 1 : 0;
    }
    return lost;
}

std::string operatorDomainOf(std::string_view value) {
    auto blankOrControl = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    auto first = std::find_if_not(value.begin(), value.end(), blankOrControl);
    auto last = std::find_if_not(value.rbegin(), value.rend(), blankOrControl).base();
    // In a value of blanks alone, first is the end and last the beginning, hence the comparison.
    return first < last ? std::string(first, last) : std::string();
}

}  // namespace gates
