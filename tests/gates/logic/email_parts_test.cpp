/*
 * Checks the functions that turn a text into mails: partText cuts it, partSubject names the parts,
 * partEmail builds the mail, and smtp::dataBlock gives the bytes sent after DATA. The values these
 * depend on, such as the part length and the sender's name, are tested last. Parts are numbered
 * from 1, and the number of parts comes from the caller.
 */
#include "gates/logic/email_parts.h"

#include <gtest/gtest.h>

#include "gates/logic/outgoing.h"
#include "net/logic/smtp_wire.h"

namespace {

// The headers that follow the subject, then two empty lines: one ends the headers, the other opens
// the body.
const std::string kTail =
    "X-Mailer: Wirepost\r\nMime-Version: 1.0\r\nContent-Type: text/plain; charset=us-ascii\r\n"
    "\r\n\r\n";

}  // namespace

// Each row gives the full block including the closing dot line. A lone CR or LF is completed to CR
// LF, so "ab" with a trailing CR is followed by an empty line. A dot is doubled only at the start
// of a line, and bytes above 127 pass unchanged. The sender's name is empty when the address has
// no @.
TEST(EmailParts, ThePartOnTheWireByteForByte) {
    struct Case {
        const char* name;
        std::string ownAddress;
        std::string recipient;
        std::string text;
        std::string subject;
        std::string wire;
    };
    const Case cases[] = {
        {"ordinary", "ivan@mail.ua", "0501234567@sms.op.ua", "Hi there", "Hello",
         "From: ivan<ivan@mail.ua>\r\nTo: 0501234567@sms.op.ua\r\nSubject: Hello\r\n" + kTail +
             "Hi there\r\n.\r\n"},
        {"own address without @", "ivan", "0501234567@sms.op.ua", "x", "S",
         "From: <ivan>\r\nTo: 0501234567@sms.op.ua\r\nSubject: S\r\n" + kTail + "x\r\n.\r\n"},
        {"no operator chosen", "a@b", "0501234567@", "x", "S",
         "From: a<a@b>\r\nTo: 0501234567@\r\nSubject: S\r\n" + kTail + "x\r\n.\r\n"},
        {"empty subject", "a@b", "0501234567@d", "x", "",
         "From: a<a@b>\r\nTo: 0501234567@d\r\n" + kTail + "x\r\n.\r\n"},
        {"body lines starting with a dot", "a@b", "0501234567@d", ".a\r\n.\r\nb.", "",
         "From: a<a@b>\r\nTo: 0501234567@d\r\n" + kTail + "..a\r\n..\r\nb.\r\n.\r\n"},
        {"cut after the CR of a line break", "a@b", "0501234567@d", "ab\r", "",
         "From: a<a@b>\r\nTo: 0501234567@d\r\n" + kTail + "ab\r\n\r\n.\r\n"},
        {"cut before the LF of a line break", "a@b", "0501234567@d", "\ncd", "",
         "From: a<a@b>\r\nTo: 0501234567@d\r\n" + kTail + "\r\ncd\r\n.\r\n"},
        {"Windows-1251 as it is", "a@b", "0501234567@d", "\xcf\xf0\xe8", "\xd2\xe5\xec\xe0",
         "From: a<a@b>\r\nTo: 0501234567@d\r\nSubject: \xd2\xe5\xec\xe0\r\n" + kTail +
             "\xcf\xf0\xe8\r\n.\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(smtp::dataBlock(gates::partEmail(c.ownAddress, c.recipient, c.text, c.subject)),
                  c.wire)
            << c.name;
    }
}

TEST(EmailParts, CuttingLosesNothing) {
    struct Case {
        const char* name;
        std::string text;
        int partLength;
        // Must match the text and part length, rounded up: 10 characters at 4 a part give 3.
        int parts;  // as the counts give them
        std::vector<std::string> expected;
    };
    // Both halves are equal, so substr(10) serves as either of the expected parts.
    const std::string twice(20, 'x');
    const Case cases[] = {
        {"empty text: one empty part", "", 10, 1, {""}},
        {"twice the part length: two full parts",
         twice,
         10,
         2,
         {twice.substr(10), twice.substr(10)}},
        {"line breaks go with their part", "abcd\r\nefgh", 4, 3, {"abcd", "\r\nef", "gh"}},
        {"a cut between CR and LF", "abc\r\nd", 4, 2, {"abc\r", "\nd"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> parts;
        std::string joined;
        for (int k = 1; k <= c.parts; ++k) {
            parts.push_back(gates::partText(c.text, k, c.partLength));
            joined += parts.back();
        }
        EXPECT_EQ(parts, c.expected) << c.name;
        // Joined again, the parts must give the original text, even when a cut splits a line
        // break; completing the halves is left to the mail block.
        EXPECT_EQ(joined, c.text) << c.name;
    }
    // Part 2 would start right at the end of the text, which gives an empty string and not an
    // error.
    EXPECT_EQ(gates::partText("abc", 2, 3), "");
}

// The first part keeps the whole subject; from the second on it is the first letter, if there is
// one, and the number.
TEST(EmailParts, SubjectsOfTheParts) {
    struct Case {
        std::string subject;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"Hello", {"Hello", "H2", "H3", "H4"}},
        {"A", {"A", "A2", "A3", "A4"}},
        {"", {"", "2", "3", "4"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> got;
        for (int k = 1; k <= 4; ++k) {
            got.push_back(gates::partSubject(c.subject, k));
        }
        EXPECT_EQ(got, c.expected) << c.subject;
    }
}

TEST(EmailParts, DerivedValues) {
    EXPECT_EQ(gates::fromName("ivan@mail.ua"), "ivan");
    // The name ends at the first @, not the last.
    EXPECT_EQ(gates::fromName("a@b@c"), "a");
    EXPECT_EQ(gates::fromName("ivan"), "");
    // White space is trimmed from both ends, line breaks included, so a domain of blanks alone
    // counts as none.
    EXPECT_EQ(gates::operatorDomainOf(" \tsms.op.ua\r\n"), "sms.op.ua");
    EXPECT_EQ(gates::operatorDomainOf("  "), "");
    // 156 - 20 - 10 = 126, and 156 - 100 - 56 = 0, the point where no text fits any more.
    EXPECT_EQ(gates::emailPartLength(std::string(20, 'a'), std::string(10, 's')), 126);
    EXPECT_EQ(gates::emailPartLength(std::string(100, 'a'), std::string(56, 's')), 0);
}
