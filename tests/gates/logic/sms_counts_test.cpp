#include "gates/logic/sms_counts.h"

#include <gtest/gtest.h>

#include <string>

TEST(SmsCounts, CharactersLeaveLineBreaksOut) {
    EXPECT_EQ(gates::charCount("abc\r\ndef"), 6);
    EXPECT_EQ(gates::charCount(""), 0);
    EXPECT_EQ(gates::charCount("\r\n\r\n"), 0);
}

TEST(SmsCounts, PartsCountEveryCharacterThatIsSent) {
    // 128 letters and one line break go out as 130 characters: two parts, so
    // the tail after the break is not lost.
    std::string text = std::string(64, 'a') + "\r\n" + std::string(64, 'b');
    EXPECT_EQ(gates::partCount(text, 128), 2);
    EXPECT_EQ(gates::partCount("", 128), 1);
    EXPECT_EQ(gates::partCount("abc", 0), 0);
    EXPECT_EQ(gates::partLengthAfter(159), 1);
    EXPECT_EQ(gates::partLengthAfter(160), 0);
    EXPECT_EQ(gates::partLengthAfter(1'000'000'000'000LL), 0);
}
