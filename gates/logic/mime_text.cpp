#include "gates/logic/mime_text.h"

#include <algorithm>

#include "net/logic/base64.h"

namespace mime {

namespace {

constexpr std::size_t kMostLine = 76;
constexpr std::size_t kMostWord = 75;

void appendEscaped(std::string& out, unsigned char c) {
    constexpr const char* kHex = "0123456789ABCDEF";
    out.push_back('=');
    out.push_back(kHex[c >> 4]);
    out.push_back(kHex[c & 0x0f]);
}

// One line without its break; a blank at its end would be lost on the way.
void appendLine(std::string& out, std::string_view line) {
    std::size_t lineLength = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        const bool last = i + 1 == line.size();
        const bool literal =
            (c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !last);
        const std::size_t width = literal ? 1 : 3;
        // Room for the soft break's "=" unless this is the line's end.
        if (lineLength + width > (last ? kMostLine : kMostLine - 1)) {
            out.append("=\r\n");
            lineLength = 0;
        }
        if (literal) {
            out.push_back(static_cast<char>(c));
        } else {
            appendEscaped(out, c);
        }
        lineLength += width;
    }
}

}  // namespace

bool hasEightBit(std::string_view bytes) {
    return std::any_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) > 127; });
}

std::string quotedPrintable(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 3);
    std::size_t start = 0;
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != '\r' && bytes[i] != '\n') {
            continue;
        }
        appendLine(out, bytes.substr(start, i - start));
        if (i == bytes.size()) {
            break;
        }
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            ++i;
        }
        out.append("\r\n");
        start = i + 1;
    }
    return out;
}

std::string encodedWords(std::string_view headerName, std::string_view value,
                         std::string_view charset) {
    const std::string head = "=?" + std::string(charset) + "?B?";
    const bool utf8 = charset == "utf-8";
    const std::size_t overhead = head.size() + 2;
    // Base64 of n bytes is 4 characters for every 3.
    auto bytesFitting = [overhead](std::size_t room) {
        const std::size_t word = std::min(room, kMostWord);
        return word > overhead ? (word - overhead) / 4 * 3 : 0;
    };
    const std::size_t first =
        std::max<std::size_t>(1, bytesFitting(kMostLine - headerName.size() - 2));
    const std::size_t later = std::max<std::size_t>(1, bytesFitting(kMostLine - 1));
    std::string out;
    std::size_t at = 0;
    do {
        std::size_t take = at == 0 ? first : later;
        // A word holds whole characters (RFC 2047, 5).
        while (utf8 && take > 1 && at + take < value.size() &&
               (static_cast<unsigned char>(value[at + take]) & 0xC0) == 0x80) {
            --take;
        }
        if (at > 0) {
            out.append("\r\n ");
        }
        out.append(head).append(net::base64(value.substr(at, take))).append("?=");
        at += take;
    } while (at < value.size());
    return out;
}

}  // namespace mime
