#include "common/utf8.h"

#include <cstdint>

namespace utf8 {
namespace {

bool isContinuation(std::uint8_t b) {
    return (b & 0xC0) == 0x80;
}

// The length of the well-formed sequence at the start of bytes, or 0.
std::size_t sequenceLength(std::string_view bytes) {
    // Reads the first byte unchecked, so bytes must not be empty; the loop in isValid sees to
    // that.
    const auto b0 = static_cast<std::uint8_t>(bytes[0]);
    if (b0 < 0x80) {
        return 1;
    }
    std::size_t length;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        if (b0 == 0xE0) {
            low = 0xA0;  // overlong
        } else if (b0 == 0xED) {
            high = 0x9F;  // surrogates
        }
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        if (b0 == 0xF0) {
            low = 0x90;  // overlong
        } else if (b0 == 0xF4) {
            high = 0x8F;  // beyond U+10FFFF
        }
    } else {
        return 0;
    }
    if (bytes.size() < length) {
        return 0;
    }
    // The narrowed range works here: E0 80 80 is refused because 80 lies below A0, while E0 A0 80
    // passes.
    const auto b1 = static_cast<std::uint8_t>(bytes[1]);
    if (b1 < low || b1 > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (!isContinuation(static_cast<std::uint8_t>(bytes[k]))) {
            return 0;
        }
    }
    return length;
}

}  // namespace

bool isValid(std::string_view bytes) {
    while (!bytes.empty()) {
        std::size_t length = sequenceLength(bytes);
        if (length == 0) {
            return false;
        }
        bytes.remove_prefix(length);
    }
    return true;
}

bool looksLikeUtf8Text(std::string_view bytes) {
    bool beyondAscii = false;
    for (char c : bytes) {
        if (static_cast<std::uint8_t>(c) >= 0x80) {
            beyondAscii = true;
            break;
        }
    }
    return beyondAscii && isValid(bytes);
}

std::u32string codePoints(std::string_view bytes) {
    std::u32string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t length = sequenceLength(bytes);
        if (length == 0) {
            out += U'\uFFFD';
            bytes.remove_prefix(1);
            continue;
        }
        const auto b0 = static_cast<std::uint8_t>(bytes[0]);
        char32_t c = length == 1 ? b0 : b0 & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            c = (c << 6) | (static_cast<std::uint8_t>(bytes[k]) & 0x3F);
        }
        out += c;
        bytes.remove_prefix(length);
    }
    return out;
}

void append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string fromCodePoints(std::u32string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char32_t c : text) {
        append(out, c);
    }
    return out;
}

std::u16string toUtf16(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (char32_t c : codePoints(bytes)) {
        if (c > 0xFFFF) {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::string printablePrefix(std::string_view text, std::size_t most) {
    std::string out;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < text.size() && kept < most;) {
        auto b = static_cast<unsigned char>(text[i]);
        std::size_t length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : 4;
        std::string_view character = text.substr(i, length);
        i += length;
        // Control characters: C0, DEL and C1 (U+0080..U+009F, lead byte C2).
        bool control =
            b < 0x20 || b == 0x7f ||
            (b == 0xc2 && character.size() == 2 && static_cast<unsigned char>(character[1]) < 0xa0);
        if (!control) {
            out.append(character);
            ++kept;
        }
    }
    return out;
}

std::string fromUtf16(std::u16string_view units) {
    std::string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t c = units[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] < 0xE000) {
            append(out,
                   0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            append(out, 0xFFFD);
        } else {
            append(out, c);
        }
    }
    return out;
}

}  // namespace utf8
