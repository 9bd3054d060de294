#pragma once

#include <string>
#include <string_view>

// The message as the command takes it, from --text or standard input.
namespace cli {

struct MessageInput {
    std::string text;  // Windows-1251, CR LF
    int replaced = 0;  // characters the code page cannot hold, now "?"
};

// UTF-8 or Windows-1251, told apart as Open tells them. One final line break
// is dropped: echo and here-documents end the text with one.
MessageInput messageFrom(std::string_view bytes);

}  // namespace cli
