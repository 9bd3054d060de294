/*
 * Checks phoneCounts, which gives the characters of a text and the SMS it takes. Text within the
 * GSM set is measured in septets, 160 in a single message or 153 in each of several. One character
 * outside the set moves the whole text to UCS-2, with 70 or 67. Empty text still counts as one
 * message.
 */
#include "gates/logic/gsm_counts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::u16string repeated(std::u16string_view piece, int times) {
    std::u16string out;
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

TEST(PhoneCounts, SmsOfATextByTheGsmAndUcs2Rules) {
    struct Case {
        const char* name;
        std::u16string text;
        int characters;
        int messages;
    };
    // Extension characters cost two septets but count as one character: 81 euro signs are 162
    // septets, over 160, so two messages. In the escape pair row the parts hold 152, 153 and 1
    // septets.
    const Case cases[] = {
        {"empty", u"", 0, 1},
        {"160 GSM characters", repeated(u"a", 160), 160, 1},
        {"161 GSM characters", repeated(u"a", 161), 161, 2},
        {"306 in two parts of 153", repeated(u"a", 306), 306, 2},
        {"307 in three", repeated(u"a", 307), 307, 3},
        {"a line break is one septet", repeated(u"a\n", 80), 160, 1},
        {"the basic set's accents and Greek", u"@£$¥èéùìòÇØøÅåΔ_ΦΓΛΩΠΨΣΘΞÆæßÉ¤¡ÄÖÑÜ§¿äöñüà", 42, 1},
        {"80 extension characters fill one", repeated(u"€", 80), 80, 1},
        {"81 extension characters", repeated(u"€", 81), 81, 2},
        {"each extension character counts two", repeated(u"^{}\\[~]|", 10), 80, 1},
        // 306 septets, yet the pair that does not fit opens the next part.
        {"an escape pair is not split across parts",
         repeated(u"a", 152) + u"[" + repeated(u"a", 152), 305, 3},
        {"one Cyrillic letter makes it UCS-2: 70", u"Я" + repeated(u"a", 69), 70, 1},
        {"UCS-2: 71 in two of 67", u"Я" + repeated(u"a", 70), 71, 2},
        {"UCS-2: 134 in two", repeated(u"Ж", 134), 134, 2},
        {"UCS-2: 135 in three", repeated(u"Ж", 135), 135, 3},
        {"UCS-2 counts an extension character once", repeated(u"€", 69) + u"ж", 70, 1},
        {"a backtick is no GSM character", u"`" + repeated(u"a", 70), 71, 2},
        {"Latin-1 outside the set: ç", u"ç" + repeated(u"a", 69), 70, 1},
    };
    for (const auto& c : cases) {
        gates::Counts counts = gates::phoneCounts(c.text);
        EXPECT_EQ(counts.characters, c.characters) << c.name;
        EXPECT_EQ(counts.messages, c.messages) << c.name;
    }
}

}  // namespace
