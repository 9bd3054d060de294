#include "app/logic/message_counts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Case {
    const char* name;
    counts::Reserve reserve;
    int length;
    int expectedPartLength;
    int expectedParts;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class PartCountTable : public ::testing::TestWithParam<Case> {};

TEST_P(PartCountTable, CutsAtTheGatesLimit) {
    const Case& c = GetParam();
    int partLength = counts::partLength(c.reserve);
    EXPECT_EQ(partLength, c.expectedPartLength);
    EXPECT_EQ(counts::partCount(std::string(static_cast<std::size_t>(c.length), 'x'), partLength),
              c.expectedParts);
}

using R = counts::Reserve;
constexpr TGate kEmail = TGate::gtEmail;
constexpr TGate kKyiv = TGate::gtKyivstar;
constexpr TGate kOrbis = TGate::gtOrbis;

INSTANTIATE_TEST_SUITE_P(
    Gates, PartCountTable,
    ::testing::Values(Case{"orbis_128", R{kOrbis, 0, 0, false, false}, 128, 128, 1},
                      Case{"orbis_129", R{kOrbis, 0, 0, false, false}, 129, 128, 2},
                      Case{"orbis_256", R{kOrbis, 0, 0, false, false}, 256, 128, 2},
                      Case{"orbis_257", R{kOrbis, 0, 0, false, false}, 257, 128, 3},
                      Case{"orbis_numbered_124", R{kOrbis, 0, 0, true, false}, 124, 124, 1},
                      Case{"orbis_numbered_125", R{kOrbis, 0, 0, true, false}, 125, 124, 2},
                      Case{"kyiv_latin", R{kKyiv, 0, 0, false, false}, 150, 150, 1},
                      Case{"kyiv_latin_numbered", R{kKyiv, 0, 0, true, false}, 147, 146, 2},
                      Case{"kyiv_cyrillic", R{kKyiv, 0, 0, false, true}, 71, 70, 2},
                      Case{"kyiv_cyrillic_numbered_66", R{kKyiv, 0, 0, true, true}, 66, 66, 1},
                      Case{"kyiv_cyrillic_numbered_67", R{kKyiv, 0, 0, true, true}, 67, 66, 2},
                      Case{"email_20_10", R{kEmail, 20, 10, false, false}, 126, 126, 1},
                      Case{"email_ignores_numbering", R{kEmail, 20, 10, true, false}, 127, 126, 2},
                      Case{"empty_text", R{kOrbis, 0, 0, false, false}, 0, 128, 1},
                      Case{"email_no_room", R{kEmail, 150, 6, false, false}, 10, 0, 0},
                      Case{"email_one_left", R{kEmail, 150, 5, false, false}, 3, 1, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CharCount, LeavesLineBreaksOut) {
    EXPECT_EQ(counts::charCount("abc\r\ndef"), 6);
    EXPECT_EQ(counts::charCount(""), 0);
    EXPECT_EQ(counts::charCount("\r\n\r\n"), 0);
}

TEST(PartCount, CountsEveryCharacterThatIsSent) {
    // 128 letters and one line break go out as 130 characters: two parts, so
    // the tail after the break is not lost.
    std::string text = std::string(64, 'a') + "\r\n" + std::string(64, 'b');
    EXPECT_EQ(counts::charCount(text), 128);
    EXPECT_EQ(counts::partCount(text, 128), 2);
}

}  // namespace
