#include "gates/logic/web_form.h"

#include <gtest/gtest.h>

#include "app/logic/message_counts.h"
#include "common/cp1251.h"
#include "gates/logic/gate_table.h"

using namespace gates;

namespace {

constexpr TGate k1 = TGate::gtKyivstar;
constexpr TGate k2 = TGate::gtOrbis;

// Characters "a".."z" over and over, so that a part shows where it was cut.
std::string letters(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) {
        s += static_cast<char>('a' + i % 26);
    }
    return s;
}

// The parts as a send that starts now cuts them.
std::vector<WebPart> webParts(TGate gate, const WebMessage& message) {
    int length = counts::kSmsLength - reserveOf(gate, {0, 0, message.cyrillic, message.numeric});
    return gates::webParts(message.text, length, counts::partCount(message.text, length));
}

std::vector<std::string> bodies(TGate gate, const WebMessage& message) {
    std::vector<std::string> out;
    for (const auto& part : webParts(gate, message)) {
        out.push_back(formBody(gate, message, part));
    }
    return out;
}

using Bodies = std::vector<std::string>;

TEST(WebForm, BodiesOfBothGatesInPostingOrder) {
    const std::string t150 = letters(150), t151 = letters(151), t67 = letters(67);
    const std::string t128 = letters(128), t129 = letters(129);
    const std::string t125 = letters(125), t248 = letters(248);
    struct Case {
        const char* name;
        TGate gate;
        WebMessage message;
        Bodies bodies;
    };
    const Case cases[] = {
        {"gate 1, empty text",
         k1,
         {"050", false, false, ""},
         {"to_addr=050&dcs=0&new_body=&len=160"}},
        {"gate 1, empty text numbered",
         k1,
         {"050", false, true, ""},
         {"to_addr=050&dcs=0&new_body=(1)&len=160"}},
        {"gate 1, exactly one part",
         k1,
         {"050", false, false, t150},
         {"to_addr=050&dcs=0&new_body=" + t150 + "&len=10"}},
        {"gate 1, one character more: the last part first",
         k1,
         {"050", false, false, t151},
         {"to_addr=050&dcs=0&new_body=u&len=159",
          "to_addr=050&dcs=0&new_body=" + t150 + "&len=10"}},
        {"gate 1, Cyrillic choice and numbering, 67 characters",
         k1,
         {"050", true, true, t67},
         {"to_addr=050&dcs=1&new_body=(2)o&len=159",
          "to_addr=050&dcs=1&new_body=(1)" + t67.substr(0, 66) + "&len=94"}},
        {"gate 1, a line break counts two",
         k1,
         {"050", false, false, "ab\r\ncd"},
         {"to_addr=050&dcs=0&new_body=ab%0D%0Acd&len=154"}},
        {"gate 1, a leading plus in the number stays",
         k1,
         {"+38050", false, false, "Hi"},
         {"to_addr=+38050&dcs=0&new_body=Hi&len=158"}},
        {"gate 1, a number cannot add a field",
         k1,
         {"050&len=1", false, false, "Hi"},
         {"to_addr=050%26len%3D1&dcs=0&new_body=Hi&len=158"}},
        {"gate 2, a number cannot add a field",
         k2,
         {"0 5&mes=x", false, false, "Hi"},
         {"num=0+5%26mes%3Dx&kolvo=158&mes=Hi"}},
        {"gate 2, empty text", k2, {"050", false, false, ""}, {"num=050&kolvo=160&mes="}},
        {"gate 2, empty text numbered",
         k2,
         {"050", false, true, ""},
         {"num=050&kolvo=160&mes=(1)"}},
        {"gate 2, exactly one part",
         k2,
         {"050", false, false, t128},
         {"num=050&kolvo=32&mes=" + t128}},
        {"gate 2, one character more",
         k2,
         {"050", false, false, t129},
         {"num=050&kolvo=159&mes=y", "num=050&kolvo=32&mes=" + t128}},
        {"gate 2, numbering, 125 characters",
         k2,
         {"050", false, true, t125},
         {"num=050&kolvo=159&mes=(2)u", "num=050&kolvo=36&mes=(1)" + t125.substr(0, 124)}},
        {"gate 2, numbering, 248 characters",
         k2,
         {"050", false, true, t248},
         {"num=050&kolvo=36&mes=(2)" + t248.substr(124),
          "num=050&kolvo=36&mes=(1)" + t248.substr(0, 124)}},
        {"gate 2 ignores the Cyrillic choice",
         k2,
         {"050", true, false, cp1251::fromUtf8("Привет")},
         {"num=050&kolvo=154&mes=%CF%F0%E8%E2%E5%F2"}},
        {"gate 2, a line break in the text",
         k2,
         {"050", false, false, "a\r\nb"},
         {"num=050&kolvo=156&mes=a%0D%0Ab"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bodies(c.gate, c.message), c.bodies) << c.name;
    }
}

TEST(WebForm, CyrillicPartLengthPerGateAndChoice) {
    // 129 Cyrillic letters: gate 2 cuts at 128 whatever the choice, gate 1 at
    // 70 with the choice "Да" and at 150 without it.
    std::string text(129, '\xCF');
    for (bool cyrillic : {false, true}) {
        auto parts = webParts(k2, {"0", cyrillic, false, text});
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_EQ(parts[1].text.size(), 128u);
    }
    EXPECT_EQ(webParts(k1, {"0", false, false, text}).size(), 1u);
    auto parts = webParts(k1, {"0", true, false, text});
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].text.size(), 59u);
}

TEST(WebForm, LineBreaksLeaveNoCharacterBeyondTheLastPart) {
    // 146 letters on 9 lines: 162 characters as sent, so two parts where the
    // letters alone would fit in one.
    std::string text;
    for (int line = 0; line < 8; ++line) {
        text += letters(18) + "\r\n";
    }
    text += letters(2);
    auto parts = webParts(k1, {"0", false, false, text});
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[1].text + parts[0].text, text);
}

}  // namespace
