#include "app/logic/message_file.h"

#include <gtest/gtest.h>

TEST(SavePath, AddsTxtOnlyWhenThePathHasNoDot) {
    EXPECT_EQ(message_file::savePath("/home/u/msg"), "/home/u/msg.txt");
    EXPECT_EQ(message_file::savePath("/home/u/msg.sms"), "/home/u/msg.sms");
    EXPECT_EQ(message_file::savePath("/home/u.name/msg"), "/home/u.name/msg");
}

TEST(OpenedText, TurnsEveryLineBreakIntoCrLf) {
    EXPECT_EQ(message_file::withCrLf("a\nb\rc\r\nd"), "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(message_file::withCrLf("\r\r\n\n"), "\r\n\r\n\r\n");
}
