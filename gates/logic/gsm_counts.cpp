#include "gates/logic/gsm_counts.h"

#include <algorithm>

namespace gates {

namespace {

// The default alphabet beyond the Latin letters and digits.
constexpr std::u16string_view kBasic =
    u"@£$¥èéùìòÇ\nØø\rÅåΔ_ΦΓΛΩΠΨΣΘΞÆæßÉ !\"#¤%&'()*+,-./:;<=>?¡ÄÖÑÜ§¿äöñüà";
// Each is an escape and a septet.
constexpr std::u16string_view kExtension = u"^{}\\[~]|€";

// A part's room: alone, and in a text of several parts (the rest is the
// header that joins them).
struct Room {
    int single;
    int part;
};
constexpr Room kGsmRoom{160, 153};
constexpr Room kUcs2Room{70, 67};

bool isAlnum(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

}  // namespace

int gsmSeptets(char16_t c) {
    if (isAlnum(c) || kBasic.find(c) != std::u16string_view::npos) {
        return 1;
    }
    return kExtension.find(c) != std::u16string_view::npos ? 2 : 0;
}

Counts phoneCounts(std::u16string_view text) {
    const int characters = static_cast<int>(text.size());
    const bool gsm =
        std::all_of(text.begin(), text.end(), [](char16_t c) { return gsmSeptets(c); });
    const Room room = gsm ? kGsmRoom : kUcs2Room;
    auto cost = [gsm](char16_t c) { return gsm ? gsmSeptets(c) : 1; };
    int total = 0;
    for (char16_t c : text) {
        total += cost(c);
    }
    if (total <= room.single) {
        return {characters, 1};
    }
    // A part never ends between an escape and its septet, nor between the
    // two units of a character beyond the Basic Multilingual Plane.
    int messages = 1;
    int used = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        int units = cost(text[i]);
        if (!gsm && i + 1 < text.size() && text[i] >= 0xD800 && text[i] < 0xDC00 &&
            text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            units = 2;
            ++i;
        }
        if (used + units > room.part) {
            ++messages;
            used = 0;
        }
        used += units;
    }
    return {characters, messages};
}

}  // namespace gates
