/*
 * Folds UTF-8 text by walking its bytes once: folded decodes each two-byte sequence, lower maps
 * the letter and append encodes it again. Bytes outside ASCII and such pairs are copied unchanged.
 */
#include "journal/logic/search_fold.h"

namespace journal {
namespace {

char32_t lower(char32_t c) {
    if (c >= U'A' && c <= U'Z') {
        return c + 0x20;
    }
    if (c >= 0x0410 && c <= 0x042F) {  // А..Я
        return c + 0x20;
    }
    // This row lies 0x50 below its small letters, not 0x20: Ё U+0401 becomes ё U+0451.
    if (c >= 0x0400 && c <= 0x040F) {  // Ѐ..Џ: Ё, Є, І, Ї, Ў
        return c + 0x50;
    }
    if (c == 0x0490) {  // Ґ
        return 0x0491;
    }
    return c;
}

// Handles one and two bytes only, so c must stay below U+0800.
void append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string folded(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // Only the two-byte forms below U+0800 hold letters that change.
        if (b >= 0xC0 && b < 0xE0 && i + 1 < utf8.size() &&
            (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
            // For Ё, D0 81 gives 0x10 << 6 | 0x01 = U+0401, written back as D1 91.
            const char32_t c = (static_cast<char32_t>(b & 0x1F) << 6) | (utf8[i + 1] & 0x3F);
            append(out, lower(c));
            ++i;
        } else {
            out += b < 0x80 ? static_cast<char>(lower(b)) : utf8[i];
        }
    }
    return out;
}

}  // namespace journal
