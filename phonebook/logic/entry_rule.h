#pragma once

#include <string_view>

namespace entry_rule {

// A contact needs a name that holds more than blanks and control characters.
bool nameAccepted(std::string_view name);

}  // namespace entry_rule
