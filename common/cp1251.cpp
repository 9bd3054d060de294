/*
 * Converts between Unicode and the single-byte code page and compares its bytes without regard to
 * case. One table of the upper 128 bytes serves both directions: decode() indexes it and byteFor()
 * searches it, so the two cannot drift apart. The UTF-8 functions go through UTF-16 and leave the
 * mapping to decode() and encode(). The comparisons all rest on toLower(), which works on bytes
 * and needs no locale.
 */
#include "common/cp1251.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "common/utf8.h"

namespace cp1251 {
namespace {

// Upper half of the code page. The one unassigned byte, 0x98, maps to U+0098
// so that every byte survives a round trip.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

int byteFor(char16_t c) {
    if (c < 0x80) {
        return c;
    }
    // А to я stand in the same order in Unicode and in the code page, so a subtraction is enough:
    // Ж, 0x0416, gives 0xC6. Ё lies outside this run and is found by the search below, at index
    // 0x28, as byte 0xA8.
    if (c >= 0x0410 && c <= 0x044F) {
        return c - 0x0410 + 0xC0;
    }
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
        if (kUpperHalf[i] == c) {
            return static_cast<int>(0x80 + i);
        }
    }
    // Not 0, which is the valid byte of U+0000.
    return -1;
}

}  // namespace

bool canEncode(char16_t c) {
    return byteFor(c) >= 0;
}

std::string encode(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        // A character beyond the first plane is one "?", not two.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // c still holds the first half of the pair, which is not in the table, so it yields
            // the single "?". A lone half gives one as well.
            ++i;
        }
        int b = byteFor(c);
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

std::u16string decode(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        // char may be signed; without the cast a byte such as 0xC0 would be negative and pick the
        // wrong branch.
        auto b = static_cast<std::uint8_t>(ch);
        out += b < 0x80 ? static_cast<char16_t>(b) : kUpperHalf[b - 0x80];
    }
    return out;
}

char toLower(char ch) {
    auto b = static_cast<std::uint8_t>(ch);
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDF)) {
        return static_cast<char>(b + 0x20);
    }
    // These letters have no common distance to their small forms: Ё is 0x10 away, І just 1.
    switch (b) {
        case 0xA8:
            return static_cast<char>(0xB8);  // Ё
        case 0xAA:
            return static_cast<char>(0xBA);  // Є
        case 0xAF:
            return static_cast<char>(0xBF);  // Ї
        case 0xB2:
            return static_cast<char>(0xB3);  // І
        case 0xA5:
            return static_cast<char>(0xB4);  // Ґ
        case 0xA1:
            return static_cast<char>(0xA2);  // Ў
        default:
            return ch;
    }
}

// The order is that of the lowered bytes, not of the alphabet: ё (0xB8) sorts before а (0xE0). If
// one text begins the other, the shorter sorts first.
int compareIgnoringCase(std::string_view a, std::string_view b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        auto x = static_cast<std::uint8_t>(toLower(a[i]));
        auto y = static_cast<std::uint8_t>(toLower(b[i]));
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return compareIgnoringCase(a, b) == 0;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && equalIgnoringCase(text.substr(0, prefix.size()), prefix);
}

std::string toUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char16_t c : decode(bytes)) {
        utf8::append(out, c);
    }
    return out;
}

std::string fromUtf8(std::string_view utf8) {
    std::u16string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        auto b = static_cast<std::uint8_t>(utf8[i]);
        int length = b < 0x80           ? 1
                     : (b >> 5) == 0x6  ? 2
                     : (b >> 4) == 0xE  ? 3
                     : (b >> 3) == 0x1E ? 4
                                        : 1;
        // A sequence cut off by the end of the text is taken byte by byte, which also keeps the
        // loop below inside the text.
        if (i + length > utf8.size()) {
            length = 1;
        }
        // The shift leaves just the value bits of the first byte. For Ж, D0 96: 0xD0 & 0x1F is
        // 0x10, and with the next six bits, 0x16, that makes 0x0416.
        char32_t c = length == 1 ? b : b & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            c = (c << 6) | (static_cast<std::uint8_t>(utf8[i + k]) & 0x3F);
        }
        if (length == 1 && b >= 0x80) {
            c = '?';
        }
        // A larger value would be cut to 16 bits and could turn into an unrelated letter.
        text += c > 0xFFFF ? u'?' : static_cast<char16_t>(c);
        i += length;
    }
    return encode(text);
}

}  // namespace cp1251
