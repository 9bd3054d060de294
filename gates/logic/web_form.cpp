/*
 * Cuts a message into parts and encodes the pieces of a form body. Cutting comes before encoding,
 * so lengths and the room left are counted in raw characters.
 */
#include "gates/logic/web_form.h"

#include "gates/logic/sms_counts.h"
#include "net/logic/url_encode.h"

namespace gates {

std::string messageField(bool numbered, const Part& part) {
    std::string encoded = net::urlEncode(part.text);
    return numbered ? "(" + std::to_string(part.label) + ")" + encoded : encoded;
}

std::string numberField(std::string_view number) {
    std::string field;
    for (char c : number) {
        field += c == '+' ? std::string(1, c) : net::urlEncode(std::string_view(&c, 1));
    }
    return field;
}

std::string roomLeft(const Part& part) {
    return std::to_string(kSmsLength - static_cast<int>(part.text.size()));
}

std::vector<Part> webParts(std::string_view text, int partLength, int partCount) {
    if (partLength < 1) {
        return {};
    }
    std::vector<Part> parts;
    parts.reserve(static_cast<std::size_t>(partCount));
    // With 400 characters, partLength 157 and partCount 3, label 3 starts at 314 and takes 86,
    // then label 2 starts at 157 and label 1 at 0.
    for (int label = partCount; label >= 1; --label) {
        auto start = static_cast<std::size_t>(label - 1) * static_cast<std::size_t>(partLength);
        // substr throws when start is past the end, so such a run is made empty.
        std::string_view run = start < text.size() ? text.substr(start, partLength) : "";
        parts.push_back({label, std::string(run), {}});
    }
    return parts;
}

}  // namespace gates
