#include "app/logic/message_file.h"

namespace message_file {

std::filesystem::path savePath(const std::string& chosen) {
    return chosen.find('.') == std::string::npos ? chosen + ".txt" : chosen;
}

std::string withCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += "\r\n";
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace message_file
