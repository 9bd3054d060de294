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

// The editor's Windows-1251 text of an opened file. A UTF-8 text, as the
// desktop's editors write, is converted; any other file is taken as the
// Windows-1251 bytes it holds.
std::string openedText(std::string_view fileBytes);

}  // namespace message_file
