#pragma once

#include <string>
#include <string_view>

namespace net {

// Standard alphabet, padded with "=".
std::string base64(std::string_view bytes);

// The value of HTTP Basic authorization after "Basic ": "user:password" in
// Base64, the bytes as given.
std::string basicCredentials(std::string_view user, std::string_view password);

}  // namespace net
