#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Message texts opened from and saved to files chosen by the user.
namespace message_file {

// ".txt" is added when the whole path holds no "." at all, also in a folder name.
std::filesystem::path savePath(const std::string& chosen);

// Every line break (CR, LF or CR LF) as CR LF.
std::string withCrLf(std::string_view text);

}  // namespace message_file
