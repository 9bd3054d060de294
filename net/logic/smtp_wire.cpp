#include "net/logic/smtp_wire.h"

namespace smtp {

bool accepted(Step step, int code) {
    switch (step) {
        case Step::Helo:
            return code < 300;
        case Step::Ehlo:
        case Step::StartTls:
        case Step::Auth:
            return code >= 200 && code < 300;
        case Step::Quit:
            return code <= 339;
        default:
            return code < 400;
    }
}

std::string command(std::string_view verb, std::string_view arg) {
    std::string line(verb);
    line.append(arg);
    line.append("\r\n");
    return line;
}

// The message "a", LF, ".b" becomes "a" CR LF "..b" CR LF "." CR LF; an empty one becomes just the
// closing line.
std::string dataBlock(std::string_view message) {
    std::string out;
    out.reserve(message.size() + message.size() / 16 + 8);
    bool lineStart = true;
    for (std::size_t i = 0; i < message.size(); ++i) {
        char c = message[i];
        if (c == '\r' || c == '\n') {
            // Skips the LF of a CR LF pair, which would otherwise add an empty line.
            if (c == '\r' && i + 1 < message.size() && message[i + 1] == '\n') {
                ++i;
            }
            out.append("\r\n");
            lineStart = true;
            continue;
        }
        // Without the extra dot, a line holding only "." would end the message early.
        if (lineStart && c == '.') {
            out.push_back('.');
        }
        out.push_back(c);
        lineStart = false;
    }
    if (!lineStart) {
        out.append("\r\n");
    }
    out.append(".\r\n");
    return out;
}

}  // namespace smtp
