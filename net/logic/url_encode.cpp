#include "net/logic/url_encode.h"

namespace net {

namespace {

bool alphanumeric(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool unreserved(unsigned char c) {
    return alphanumeric(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

template <typename Kept>
std::string escaped(std::string_view bytes, Kept kept, bool blankAsPlus) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 3);
    for (char ch : bytes) {
        auto c = static_cast<unsigned char>(ch);
        if (kept(c)) {
            out += ch;
        } else if (c == ' ' && blankAsPlus) {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

}  // namespace

std::string urlEncode(std::string_view bytes) {
    return escaped(bytes, alphanumeric, true);
}

std::string percentEncode(std::string_view bytes, bool blankAsPlus) {
    return escaped(bytes, unreserved, blankAsPlus);
}

}  // namespace net
