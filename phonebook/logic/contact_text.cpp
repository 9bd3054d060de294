/*
 * Decodes raw file bytes into text and refuses those that look binary. textOf chooses the decoding
 * by the byte order mark, and fromUtf16 rebuilds UTF-8 from 16-bit units. isText judges the
 * decoded result, not the raw bytes, because UTF-16 holds a zero byte in every Latin letter.
 */
#include "phonebook/logic/contact_text.h"

#include <algorithm>
#include <cstdint>

#include "common/utf8.h"

namespace contact_text {
namespace {

// A surrogate without its pair, and an odd last byte, read as U+FFFD.
std::string fromUtf16(std::string_view bytes, bool bigEndian) {
    // Here i counts units, not bytes. The casts to uint8_t keep bytes above 0x7F from turning
    // negative before the shift.
    auto unit = [&](std::size_t i) {
        auto first = static_cast<std::uint8_t>(bytes[2 * i]);
        auto second = static_cast<std::uint8_t>(bytes[2 * i + 1]);
        return static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
    };
    const std::size_t units = bytes.size() / 2;
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < units; ++i) {
        const char16_t c = unit(i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 &&
            unit(i + 1) <= 0xDFFF) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            utf8::append(out, 0x10000 + ((char32_t{c} - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
            ++i;
        } else {
            utf8::append(out, c >= 0xD800 && c <= 0xDFFF ? char32_t{0xFFFD} : char32_t{c});
        }
    }
    if (bytes.size() % 2 != 0) {
        utf8::append(out, 0xFFFD);
    }
    return out;
}

bool isText(std::string_view text) {
    std::size_t controls = 0;
    for (char ch : text) {
        auto c = static_cast<std::uint8_t>(ch);
        if (c == 0) {
            return false;
        }
        // Tabs, line and page breaks, and the end-of-file mark of old editors are text.
        controls +=
            c < 0x20 && std::string_view("\t\n\v\f\r\x1A").find(ch) == std::string_view::npos;
    }
    // In whole numbers, 100 bytes may hold one control byte and 99 none; an empty text passes.
    return controls * 100 <= text.size();
}

}  // namespace

std::optional<std::string> textOf(std::string_view bytes) {
    std::string text;
    if (bytes.substr(0, 2) == "\xFF\xFE") {
        text = fromUtf16(bytes.substr(2), false);
    } else if (bytes.substr(0, 2) == "\xFE\xFF") {
        text = fromUtf16(bytes.substr(2), true);
    } else {
        text = bytes.substr(0, 3) == "\xEF\xBB\xBF" ? bytes.substr(3) : bytes;
    }
    if (!isText(text)) {
        return std::nullopt;
    }
    return text;
}

}  // namespace contact_text
