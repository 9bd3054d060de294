#pragma once

#include <string>
#include <string_view>

// Standard alphabet, padded with "=".
std::string base64(std::string_view bytes);
