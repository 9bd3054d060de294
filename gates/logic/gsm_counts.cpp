#include "gates/logic/gsm_counts.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/utf8.h"

namespace gates {

namespace {

// The default alphabet by code; U+FFFF holds the escape's place.
constexpr std::u16string_view kDefault =
    u"@£$¥èéùìòÇ\nØø\rÅåΔ_ΦΓΛΩΠΨΣΘΞ\uFFFFÆæßÉ !\"#¤%&'()*+,-./0123456789:;<=>?"
    u"¡ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÑÜ§¿abcdefghijklmnopqrstuvwxyzäöñüà";
static_assert(kDefault.size() == 128);
constexpr char kEscape = 0x1B;
// Each is an escape and this septet.
constexpr std::array<std::pair<char16_t, char>, 9> kExtension{{{u'^', 0x14},
                                                               {u'{', 0x28},
                                                               {u'}', 0x29},
                                                               {u'\\', 0x2F},
                                                               {u'[', 0x3C},
                                                               {u'~', 0x3D},
                                                               {u']', 0x3E},
                                                               {u'|', 0x40},
                                                               {u'€', 0x65}}};

// A part's room: alone, and in a text of several parts (the rest is the
// header that joins them).
struct Room {
    int single;
    int part;
};
constexpr Room kGsmRoom{160, 153};
constexpr Room kUcs2Room{70, 67};

bool isHighSurrogate(char16_t c) {
    return c >= 0xD800 && c < 0xDC00;
}
bool isLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c < 0xE000;
}

}  // namespace

int gsmSeptets(char16_t c) {
    if (c != 0xFFFF && kDefault.find(c) != std::u16string_view::npos) {
        return 1;
    }
    return std::any_of(kExtension.begin(), kExtension.end(),
                       [c](const auto& e) { return e.first == c; })
               ? 2
               : 0;
}

std::string gsmSeptetCodes(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) {
        const auto at = c == 0xFFFF ? std::u16string_view::npos : kDefault.find(c);
        if (at != std::u16string_view::npos) {
            out += static_cast<char>(at);
            continue;
        }
        for (const auto& [character, code] : kExtension) {
            if (character == c) {
                out += kEscape;
                out += code;
            }
        }
    }
    return out;
}

bool inGsmAlphabet(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return gsmSeptets(c); });
}

SmsCut cutIntoSms(std::u16string_view text) {
    const bool gsm = inGsmAlphabet(text);
    SmsCut cut{gsm ? SmsCoding::Gsm7 : SmsCoding::Ucs2, {}};
    const Room room = gsm ? kGsmRoom : kUcs2Room;
    auto cost = [gsm](char16_t c) { return gsm ? gsmSeptets(c) : 1; };
    int total = 0;
    for (char16_t c : text) {
        total += cost(c);
    }
    if (total <= room.single) {
        cut.parts.emplace_back(text);
        return cut;
    }
    // A part never ends between an escape and its septet, nor between the
    // two units of a character beyond the Basic Multilingual Plane.
    std::size_t begin = 0;
    int used = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        int units = cost(text[i]);
        const bool pair =
            !gsm && i + 1 < text.size() && isHighSurrogate(text[i]) && isLowSurrogate(text[i + 1]);
        if (pair) {
            units = 2;
        }
        if (used + units > room.part) {
            cut.parts.emplace_back(text.substr(begin, i - begin));
            begin = i;
            used = 0;
        }
        used += units;
        if (pair) {
            ++i;
        }
    }
    cut.parts.emplace_back(text.substr(begin));
    return cut;
}

std::string withLfBreaks(std::string_view utf8Text) {
    std::string text;
    text.reserve(utf8Text.size());
    for (std::size_t i = 0; i < utf8Text.size(); ++i) {
        if (!(utf8Text[i] == '\r' && i + 1 < utf8Text.size() && utf8Text[i + 1] == '\n')) {
            text += utf8Text[i];
        }
    }
    return text;
}

std::u16string smsText(std::string_view utf8Text) {
    return utf8::toUtf16(withLfBreaks(utf8Text));
}

Counts phoneCounts(std::u16string_view text) {
    return {static_cast<int>(text.size()), static_cast<int>(cutIntoSms(text).parts.size())};
}

}  // namespace gates
