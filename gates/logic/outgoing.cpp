/*
 * Trims blanks and control bytes from both ends of the operator list's value and keeps those
 * inside it.
 */
#include "gates/logic/outgoing.h"

#include <algorithm>

namespace gates {

std::string operatorDomainOf(std::string_view value) {
    auto blankOrControl = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    auto first = std::find_if_not(value.begin(), value.end(), blankOrControl);
    auto last = std::find_if_not(value.rbegin(), value.rend(), blankOrControl).base();
    // In an all-blank value first passes last, giving an empty string.
    return first < last ? std::string(first, last) : std::string();
}

}  // namespace gates
