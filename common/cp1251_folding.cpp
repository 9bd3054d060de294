/*
 * Turns UTF-8 into code page bytes in one pass, trying gentler replacements before "?". next()
 * reads a character; a combining mark is tried on the letter before it, and other characters are
 * kept if the code page has them or go through folded(). The result gathers as UTF-16 because a
 * mark may still change the last letter. Losses are counted there, before encode() makes them look
 * like real question marks.
 */
#include "common/cp1251_folding.h"

#include <array>
#include <cstdint>
#include <utility>

#include "common/cp1251.h"

namespace cp1251 {
namespace {

// U+00C0 to U+017F, each letter without its diacritics; "." where the letter
// has no single one (kTwoLetters holds some of those).
constexpr std::string_view kLatinBases =
    "AAAAAA.CEEEEIIIIDNOOOOO.OUUUUY.."   // U+00C0
    "aaaaaa.ceeeeiiiidnooooo.ouuuuy.y"   // U+00E0
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGg"   // U+0100
    "GgGgHhHhIiIiIiIiIi..JjKkkLlLlLlL"   // U+0120
    "lLlNnNnNnnNnOoOoOo..RrRrRrSsSsSs"   // U+0140
    "SsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";  // U+0160
constexpr char32_t kLatinFirst = 0xC0;

constexpr std::pair<char32_t, std::string_view> kTwoLetters[] = {
    {0xC6, "AE"},  {0xDE, "Th"},  {0xDF, "ss"},  {0xE6, "ae"},  {0xFE, "th"},
    {0x132, "IJ"}, {0x133, "ij"}, {0x152, "OE"}, {0x153, "oe"}, {0x218, "S"},
    {0x219, "s"},  {0x21A, "T"},  {0x21B, "t"}};

// A Cyrillic letter and the combining mark after it, as the one letter of the code page.
struct Composed {
    char16_t letter;
    char32_t mark;
    char16_t composed;
};
constexpr Composed kComposed[] = {
    {u'и', 0x306, u'й'}, {u'И', 0x306, u'Й'}, {u'у', 0x306, u'ў'}, {u'У', 0x306, u'Ў'},
    {u'е', 0x308, u'ё'}, {u'Е', 0x308, u'Ё'}, {u'і', 0x308, u'ї'}, {u'І', 0x308, u'Ї'},
};

bool isCombiningMark(char32_t c) {
    return c >= 0x300 && c <= 0x36F;
}

// The next character of the text; a byte that starts none reads as one unknown.
char32_t next(std::string_view utf8, std::size_t& at) {
    auto b = static_cast<std::uint8_t>(utf8[at]);
    int length = b < 0x80           ? 1
                 : (b >> 5) == 0x6  ? 2
                 : (b >> 4) == 0xE  ? 3
                 : (b >> 3) == 0x1E ? 4
                                    : 0;
    // Moving on by one byte keeps the caller's loop going and lets reading resume at the next
    // valid start.
    if (length == 0 || at + static_cast<std::size_t>(length) > utf8.size()) {
        ++at;
        return 0xFFFD;
    }
    char32_t c = length == 1 ? b : b & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        c = (c << 6) | (static_cast<std::uint8_t>(utf8[at + static_cast<std::size_t>(k)]) & 0x3F);
    }
    at += static_cast<std::size_t>(length);
    return c;
}

std::u16string folded(char32_t c) {
    // The lower bound is checked first, as the unsigned subtraction would wrap for smaller values.
    // ü, 0xFC, is index 60, which holds "u".
    if (c >= kLatinFirst && c - kLatinFirst < kLatinBases.size() &&
        kLatinBases[c - kLatinFirst] != '.') {
        return std::u16string(1, static_cast<char16_t>(kLatinBases[c - kLatinFirst]));
    }
    for (const auto& [letter, letters] : kTwoLetters) {
        if (letter == c) {
            return std::u16string(letters.begin(), letters.end());
        }
    }
    return std::u16string(1, c > 0xFFFF ? char16_t{0xFFFD} : static_cast<char16_t>(c));
}

}  // namespace

std::string fromUtf8Folded(std::string_view utf8, std::size_t* lost) {
    std::u16string text;
    text.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t c = next(utf8, at);
        if (isCombiningMark(c)) {
            for (const Composed& pair : kComposed) {
                // The mark has to follow its letter directly, and an empty text has no last letter
                // to read. A mark that finds no pair is dropped and not counted as lost.
                if (!text.empty() && text.back() == pair.letter && c == pair.mark) {
                    text.back() = pair.composed;
                }
            }
            continue;
        }
        text += canEncode(c <= 0xFFFF ? static_cast<char16_t>(c) : char16_t{0xFFFD})
                    ? std::u16string(1, static_cast<char16_t>(c))
                    : folded(c);
    }
    // The count is set, not added to, so a caller converting several texts has to sum the results
    // itself.
    if (lost) {
        *lost = 0;
        for (char16_t c : text) {
            *lost += canEncode(c) ? 0 : 1;
        }
    }
    return encode(text);
}

}  // namespace cp1251
