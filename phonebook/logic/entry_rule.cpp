/*
 * Accepts a name with any byte above 32, compared unsigned so that Cyrillic bytes count.
 */
#include "phonebook/logic/entry_rule.h"

#include <algorithm>

namespace entry_rule {

bool nameAccepted(std::string_view name) {
    return std::any_of(name.begin(), name.end(),
                       [](char c) { return static_cast<unsigned char>(c) > 32; });
}

}  // namespace entry_rule
