#pragma once

#include <string>
#include <string_view>

namespace net {

// Standard alphabet, padded with "=".
std::string base64(std::string_view bytes);

}  // namespace net
