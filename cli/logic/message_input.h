#pragma once

#include <string>
#include <string_view>

// The message as the command takes it, from --text or standard input.
namespace cli {

struct MessageInput {
    std::string text;  // UTF-8, CR LF
};

// UTF-8 or Windows-1251, told apart as Open tells them. One final line break
// is dropped: echo and here-documents end the text with one.
MessageInput messageFrom(std::string_view bytes);

// An argument's text in UTF-8: one that is no UTF-8 is read as Windows-1251.
std::string argumentText(std::string_view bytes);

}  // namespace cli
