/*
 * Brings message and argument bytes to UTF-8 text.
 */
#include "cli/logic/message_input.h"

#include "app/logic/message_file.h"
#include "common/cp1251.h"
#include "common/utf8.h"

namespace cli {

MessageInput messageFrom(std::string_view bytes) {
    MessageInput input;
    input.text = message_file::openedText(bytes);
    // Only one line break goes: "a\r\n\r\n" becomes "a\r\n".
    if (input.text.ends_with("\r\n")) {
        input.text.resize(input.text.size() - 2);
    }
    return input;
}

std::string argumentText(std::string_view bytes) {
    return utf8::isValid(bytes) ? std::string(bytes) : cp1251::toUtf8(bytes);
}

}  // namespace cli
