/*
 * Turns the raw input into the message text, without one final CR LF, and estimates how many
 * characters were lost on the way by counting question marks.
 */
#include "cli/logic/message_input.h"

#include <algorithm>

#include "app/logic/message_file.h"
#include "common/utf8.h"

namespace cli {

MessageInput messageFrom(std::string_view bytes) {
    MessageInput input;
    input.text = message_file::openedText(bytes);
    if (input.text.ends_with("\r\n")) {
        input.text.resize(input.text.size() - 2);
    }
    if (utf8::looksLikeUtf8Text(bytes)) {
        // Every "?" beyond those written was a character the code page lacks.
        const auto given = std::count(bytes.begin(), bytes.end(), '?');
        const auto now = std::count(input.text.begin(), input.text.end(), '?');
        // One "?" given and three now makes 2 replaced; a negative difference counts as 0.
        input.replaced = static_cast<int>(std::max<std::ptrdiff_t>(0, now - given));
    }
    return input;
}

}  // namespace cli
