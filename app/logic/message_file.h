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

// The editor's UTF-8 text of an opened file. A UTF-8 text, as the desktop's
// editors write, is taken as it is (without a byte order mark); any other
// file as the Windows-1251 bytes it holds.
std::string openedText(std::string_view fileBytes);

// A file's bytes for the editor's UTF-8 text: Windows-1251 when the code
// page holds every character, else UTF-8 behind a byte order mark, so that
// nothing is lost and the file opens as the same text.
struct SavedFile {
    std::string bytes;
    bool utf8 = false;
};
SavedFile savedFile(std::string_view utf8Text);

}  // namespace message_file
