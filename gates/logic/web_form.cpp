#include "gates/logic/web_form.h"

#include "gates/logic/email_parts.h"
#include "net/logic/url_encode.h"

namespace gates {

namespace {

// The encoded part, behind its label when the parts are numbered; the label
// is not encoded.
std::string messageField(const WebMessage& message, const WebPart& part) {
    std::string encoded = net::urlEncode(part.text);
    return message.numeric ? "(" + std::to_string(part.label) + ")" + encoded : encoded;
}

// The number as typed, except that none of its bytes may start a field of
// its own: "&" or "=" are encoded, the "+" of an international number stays
// as the gateways take it.
std::string numberField(std::string_view number) {
    std::string field;
    for (char c : number) {
        field += c == '+' ? std::string(1, c) : net::urlEncode(std::string_view(&c, 1));
    }
    return field;
}

// What the gateway takes as the room left in the SMS: the label not counted.
std::string roomLeft(const WebPart& part) {
    return std::to_string(kSmsLength - static_cast<int>(part.text.size()));
}

}  // namespace

std::vector<WebPart> webParts(std::string_view text, int partLength, int partCount) {
    if (partLength < 1) {
        return {};
    }
    std::vector<WebPart> parts;
    parts.reserve(static_cast<std::size_t>(partCount));
    for (int label = partCount; label >= 1; --label) {
        auto start = static_cast<std::size_t>(label - 1) * static_cast<std::size_t>(partLength);
        std::string_view run = start < text.size() ? text.substr(start, partLength) : "";
        parts.push_back({label, std::string(run)});
    }
    return parts;
}

std::string formBody(TGate gate, const WebMessage& message, const WebPart& part) {
    if (gate == TGate::gtOrbis) {
        return "num=" + numberField(message.number) + "&kolvo=" + roomLeft(part) +
               "&mes=" + messageField(message, part);
    }
    return "to_addr=" + numberField(message.number) + "&dcs=" + (message.cyrillic ? "1" : "0") +
           "&new_body=" + messageField(message, part) + "&len=" + roomLeft(part);
}

}  // namespace gates
