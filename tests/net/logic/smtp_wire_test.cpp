/*
 * Checks the bytes SMTP puts on the wire: the message after DATA, the command lines, and which
 * reply codes let each step go on.
 */
#include "net/logic/smtp_wire.h"

#include <gtest/gtest.h>

using smtp::Step;

TEST(SmtpWire, DataBlockStuffsDotsAndEndsEveryLineWithCrLf) {
    struct Case {
        const char* name;
        std::string message;
        std::string wire;
    };
    // A line with just a dot ends the message, so a dot that starts a line is doubled. A lone CR
    // or LF counts as a line end and becomes CR LF; "a\n.b" shows that a dot after one is doubled
    // too. "\n\r" makes two line ends, hence an empty line.
    const Case cases[] = {
        {"plain", "a\r\nb\r\n", "a\r\nb\r\n.\r\n"},
        {"empty", "", ".\r\n"},
        {"no line end at the end", "a", "a\r\n.\r\n"},
        {"dot first", ".a\r\n", "..a\r\n.\r\n"},
        {"lone dot inside", "a\r\n.\r\nb\r\n", "a\r\n..\r\nb\r\n.\r\n"},
        {"dots elsewhere stay", "a.b\r\n ..\r\n", "a.b\r\n ..\r\n.\r\n"},
        {"lone CR", "a\rb\r\n", "a\r\nb\r\n.\r\n"},
        {"lone LF", "a\nb\r\n", "a\r\nb\r\n.\r\n"},
        {"LF CR", "a\n\rb", "a\r\n\r\nb\r\n.\r\n"},
        {"dot after a lone LF", "a\n.b", "a\r\n..b\r\n.\r\n"},
        {"Cyrillic bytes as they are", "\xcf\xf0\xe8\r\n", "\xcf\xf0\xe8\r\n.\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(smtp::dataBlock(c.message), c.wire) << c.name;
    }
}

TEST(SmtpWire, EachStepHasItsThreshold) {
    struct Case {
        Step step;
        int lastAccepted;  // every code up to it passes, the next fails
    };
    // The code after each limit must fail: HELO takes 299 but not 300.
    const Case cases[] = {
        {Step::Greeting, 399}, {Step::Helo, 299}, {Step::Rset, 399},    {Step::Mail, 399},
        {Step::Rcpt, 399},     {Step::Data, 399}, {Step::Message, 399}, {Step::Quit, 339},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(smtp::accepted(c.step, c.lastAccepted)) << static_cast<int>(c.step);
        EXPECT_FALSE(smtp::accepted(c.step, c.lastAccepted + 1)) << static_cast<int>(c.step);
    }
    // The argument is joined on as it is, so the blank belongs to the verb.
    EXPECT_EQ(smtp::command("HELO ", ""), "HELO \r\n");
    EXPECT_EQ(smtp::command("RSET"), "RSET\r\n");
}
