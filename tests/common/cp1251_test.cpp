/*
 * Checks conversion between Windows-1251 and Unicode text, and comparison without regard to letter
 * case.
 */
#include "common/cp1251.h"

#include <gtest/gtest.h>

TEST(Cp1251, EveryByteSurvivesARoundTrip) {
    std::string all;
    // The range includes 0x98, to which the code page assigns no character; it has to survive as
    // well.
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    EXPECT_EQ(cp1251::encode(cp1251::decode(all)), all);
}

TEST(Cp1251, CharactersOutsideTheCodePageBecomeOneQuestionMark) {
    EXPECT_EQ(cp1251::encode(u"Привет €"), "\xCF\xF0\xE8\xE2\xE5\xF2 \x88");
    EXPECT_EQ(cp1251::encode(u"a\u4E2Db"), "a?b");
    // This character takes two UTF-16 units but must still give a single question mark.
    EXPECT_EQ(cp1251::encode(u"x\U0001F600y"), "x?y");
}

TEST(Cp1251, Utf8BothWays) {
    EXPECT_EQ(cp1251::toUtf8("\xCF\xF0\xE8\xE2\xE5\xF2"), "Привет");
    EXPECT_EQ(cp1251::fromUtf8("Ёж і ґ"), "\xA8\xE6 \xB3 \xB4");
    EXPECT_EQ(cp1251::fromUtf8("\xFF broken"), "? broken");
}

TEST(Cp1251, LetterCaseOfLatinAndCyrillic) {
    EXPECT_TRUE(
        cp1251::equalIgnoringCase(cp1251::fromUtf8("Киевстар"), cp1251::fromUtf8("КИЕВСТАР")));
    EXPECT_TRUE(cp1251::equalIgnoringCase(cp1251::fromUtf8("Ёлка"), cp1251::fromUtf8("ёЛКА")));
    EXPECT_TRUE(cp1251::equalIgnoringCase("Smtp.Mail.RU", "smtp.mail.ru"));
    EXPECT_FALSE(cp1251::equalIgnoringCase("abc", "abd"));
    // Compared by plain bytes, "ab" would come after "ABC"; without case it is a prefix and comes
    // first.
    EXPECT_LT(cp1251::compareIgnoringCase("ab", "ABC"), 0);
}
