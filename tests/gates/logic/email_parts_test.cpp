/*
 * Checks how an outgoing text becomes mails for an operator's SMS address. partText and
 * partSubject give the text and subject of part k, counted from 1; partEmail joins them with a
 * MailHeader into a mail, and smtp::dataBlock makes that ready for the wire. The charset follows
 * from text and subject together: us-ascii if both are ASCII, windows-1251 if it holds them, utf-8
 * otherwise. Date and id come in through the header, so expected mails are fixed strings, while
 * stampNow can be checked only by shape.
 */
#include "gates/logic/email_parts.h"

#include <gtest/gtest.h>

#include "common/cp1251.h"
#include "gates/logic/mime_text.h"
#include "gates/logic/outgoing.h"
#include "net/logic/base64.h"
#include "net/logic/smtp_wire.h"

namespace {

// The first CR LF of the second literal ends the header; the second is an empty line that already
// belongs to the body.
const std::string kTail =
    "X-Mailer: Wirepost\r\nMime-Version: 1.0\r\nContent-Type: text/plain; charset=us-ascii\r\n"
    "\r\n\r\n";
// Stops before the encoding's name, which depends on 8BITMIME; the cases append it together with
// the empty lines that kTail already has.
const std::string kCyrillicTail =
    "X-Mailer: Wirepost\r\nMime-Version: 1.0\r\nContent-Type: text/plain; "
    "charset=windows-1251\r\nContent-Transfer-Encoding: ";

// The From and To lines, then the date and the id every mail gets.
std::string head(const std::string& from, const std::string& to) {
    return "From: " + from + "\r\nTo: " + to +
           "\r\nDate: Sun, 03 Jan 2027 20:24:34 +0200\r\nMessage-ID: <a1@desk.test>\r\n";
}

// Base64 of n times the letter "а" (0xE0), n a multiple of 3.
std::string base64OfA(int n) {
    // The bytes E0 E0 E0 split into the 6-bit values 56, 14, 3 and 32, which base64 writes as
    // "4ODg"; whole groups need no padding.
    std::string out;
    for (int i = 0; i < n / 3; ++i) {
        out += "4ODg";
    }
    return out;
}

}  // namespace

TEST(EmailParts, ThePartOnTheWireByteForByte) {
    struct Case {
        const char* name;
        std::string ownAddress;
        std::string recipient;
        std::string text;
        std::string subject;
        std::string wire;
        bool eightBitTaken = false;
    };
    // Beside "Subject: " 36 letters fill the line: 9 + 17 for the word's opening + 48 of base64 +
    // 2 = 76. The other 4 go to a second line.
    const std::string a40(40, '\xe0');
    // A dot that starts a line is doubled, since a line of one dot ends the SMTP data. A CR or LF
    // left alone by a cut becomes a full CR LF, so "ab\r" is followed by two: its own and the one
    // that closes the text. In quoted-printable a blank before a line break must become =20.
    const Case cases[] = {
        {"ordinary", "ivan@mail.ua", "0501234567@sms.op.ua", "Hi there", "Hello",
         head("ivan<ivan@mail.ua>", "0501234567@sms.op.ua") + "Subject: Hello\r\n" + kTail +
             "Hi there\r\n.\r\n"},
        {"own address without @", "ivan", "0501234567@sms.op.ua", "x", "S",
         head("<ivan>", "0501234567@sms.op.ua") + "Subject: S\r\n" + kTail + "x\r\n.\r\n"},
        {"no operator chosen", "a@b", "0501234567@", "x", "S",
         head("a<a@b>", "0501234567@") + "Subject: S\r\n" + kTail + "x\r\n.\r\n"},
        {"empty subject", "a@b", "0501234567@d", "x", "",
         head("a<a@b>", "0501234567@d") + kTail + "x\r\n.\r\n"},
        {"body lines starting with a dot", "a@b", "0501234567@d", ".a\r\n.\r\nb.", "",
         head("a<a@b>", "0501234567@d") + kTail + "..a\r\n..\r\nb.\r\n.\r\n"},
        {"cut after the CR of a line break", "a@b", "0501234567@d", "ab\r", "",
         head("a<a@b>", "0501234567@d") + kTail + "ab\r\n\r\n.\r\n"},
        {"cut before the LF of a line break", "a@b", "0501234567@d", "\ncd", "",
         head("a<a@b>", "0501234567@d") + kTail + "\r\ncd\r\n.\r\n"},
        {"an ASCII mail is as it was, 8BITMIME or not", "a@b", "0501234567@d", "x=1 ", "",
         head("a<a@b>", "0501234567@d") + kTail + "x=1 \r\n.\r\n", true},
        {"Cyrillic text where 8BITMIME is taken", "a@b", "0501234567@d", "\xcf\xf0\xe8\r\n.x", "S",
         head("a<a@b>", "0501234567@d") + "Subject: S\r\n" + kCyrillicTail +
             "8bit\r\n\r\n\r\n\xcf\xf0\xe8\r\n..x\r\n.\r\n",
         true},
        {"Cyrillic text without 8BITMIME", "a@b", "0501234567@d", "\xcf\xf0\xe8 = ok \r\n.x", "S",
         head("a<a@b>", "0501234567@d") + "Subject: S\r\n" + kCyrillicTail +
             "quoted-printable\r\n\r\n\r\n=CF=F0=E8 =3D ok=20\r\n..x\r\n.\r\n"},
        {"a Cyrillic subject folds into encoded words", "a@b", "0501234567@d", "x", a40,
         head("a<a@b>", "0501234567@d") + "Subject: =?windows-1251?B?" + base64OfA(36) +
             "?=\r\n =?windows-1251?B?4ODg4A==?=\r\n" + kCyrillicTail +
             "quoted-printable\r\n\r\n\r\nx\r\n.\r\n"},
    };
    for (const auto& c : cases) {
        const gates::MailHeader header{c.ownAddress, c.recipient, "Sun, 03 Jan 2027 20:24:34 +0200",
                                       "<a1@desk.test>"};
        // The cases are written in the code page, which holds every character of them.
        EXPECT_EQ(smtp::dataBlock(gates::partEmail(header, cp1251::toUtf8(c.text),
                                                   cp1251::toUtf8(c.subject), c.eightBitTaken)),
                  c.wire)
            << c.name;
    }
}

// A character beyond the code page anywhere sends the whole mail in UTF-8,
// with the same transfer encodings; an encoded word never splits a character.
TEST(EmailParts, AMailBeyondTheCodePageGoesWholeInUtf8) {
    const gates::MailHeader header{"a@b", "0501234567@d", "Sun, 03 Jan 2027 20:24:34 +0200",
                                   "<a1@desk.test>"};
    const std::string utf8Tail =
        "X-Mailer: Wirepost\r\nMime-Version: 1.0\r\nContent-Type: text/plain; "
        "charset=utf-8\r\nContent-Transfer-Encoding: ";
    EXPECT_EQ(gates::partEmail(header, "Привет, café", "Тема", false),
              head("a<a@b>", "0501234567@d") + "Subject: =?utf-8?B?0KLQtdC80LA=?=\r\n" + utf8Tail +
                  "quoted-printable\r\n\r\n\r\n" + mime::quotedPrintable("Привет, café") + "\r\n");
    EXPECT_EQ(gates::partEmail(header, "ok", "Zürich 😀", true),
              head("a<a@b>", "0501234567@d") + "Subject: =?utf-8?B?WsO8cmljaCDwn5iA?=\r\n" +
                  utf8Tail + "8bit\r\n\r\n\r\nok\r\n");
    // A subject in the code page and a text beyond it: both UTF-8.
    EXPECT_NE(gates::partEmail(header, "Ω", "Тема", true).find("=?utf-8?B?0KLQtdC80LA=?="),
              std::string::npos);
    // 31 one-byte letters and nine four-byte characters make 67 bytes. A utf-8 word of 75
    // characters has room for 45, so the value must be split.
    const std::string value = std::string(31, 'x') + "😀😀😀😀😀😀😀😀😀";
    const std::string words = mime::encodedWords("Subject", value, "utf-8");
    std::size_t at = 0;
    std::size_t taken = 0;
    // Works the split out from the result: a prefix of what remains of value grows until its
    // base64 equals the word, then taken moves past it.
    while ((at = words.find("=?utf-8?B?", at)) != std::string::npos) {
        at += 10;
        const std::string word = words.substr(at, words.find("?=", at) - at);
        std::size_t length = 1;
        while (taken + length <= value.size() && net::base64(value.substr(taken, length)) != word) {
            ++length;
        }
        // Fails when no prefix matched. It has to end the test, because taken would then pass the
        // end of value and the index below with it.
        ASSERT_LE(taken + length, value.size()) << words;
        taken += length;
        // A byte of the form 10xxxxxx continues a UTF-8 character, so finding one right after a
        // cut means a character was split.
        EXPECT_TRUE(taken == value.size() || (value[taken] & 0xC0) != 0x80) << words;
    }
    EXPECT_EQ(taken, value.size());
}

TEST(EmailParts, DatesAsMailGivesThem) {
    std::tm t{};
    t.tm_year = 2027 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 3;
    t.tm_wday = 0;
    t.tm_hour = 8;
    t.tm_min = 5;
    t.tm_sec = 9;
    EXPECT_EQ(gates::mailDate(t, 2 * 3600), "Sun, 03 Jan 2027 08:05:09 +0200");
    // The offset is in seconds: -34200 is 9 h 30 min, with one sign in front for both.
    EXPECT_EQ(gates::mailDate(t, -(9 * 3600 + 30 * 60)), "Sun, 03 Jan 2027 08:05:09 -0930");
    EXPECT_EQ(gates::mailDate(t, 0), "Sun, 03 Jan 2027 08:05:09 +0000");
    // Both stamps may fall in the same second, so the ids must differ by more than the time.
    auto one = gates::stampNow();
    auto two = gates::stampNow();
    EXPECT_EQ(one.idLeft.size(), 32u);
    EXPECT_EQ(one.idLeft.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(one.idLeft, two.idLeft);
    EXPECT_EQ(one.date.size(), std::string("Sun, 03 Jan 2027 08:05:09 +0200").size()) << one.date;
}

TEST(EmailParts, CuttingLosesNothing) {
    struct Case {
        const char* name;
        std::string text;
        int partLength;
        int parts;  // as the counts give them
        std::vector<std::string> expected;
    };
    const std::string twice(20, 'x');
    // CR and LF count as a character each: "abcd\r\nefgh" has 10, cut at 4 into 4, 4 and 2. The
    // last row has 8 characters in 18 bytes, so counting bytes would split letters.
    const Case cases[] = {
        {"empty text: one empty part", "", 10, 1, {""}},
        {"twice the part length: two full parts",
         twice,
         10,
         2,
         {twice.substr(10), twice.substr(10)}},
        {"line breaks go with their part", "abcd\r\nefgh", 4, 3, {"abcd", "\r\nef", "gh"}},
        {"a cut between CR and LF", "abc\r\nd", 4, 2, {"abc\r", "\nd"}},
        {"characters, not bytes", "Привет😀é", 3, 3, {"При", "вет", "😀é"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> parts;
        std::string joined;
        for (int k = 1; k <= c.parts; ++k) {
            parts.push_back(gates::partText(c.text, k, c.partLength));
            joined += parts.back();
        }
        EXPECT_EQ(parts, c.expected) << c.name;
        EXPECT_EQ(joined, c.text) << c.name;
    }
    EXPECT_EQ(gates::partText("abc", 2, 3), "");
}

TEST(EmailParts, SubjectsOfTheParts) {
    struct Case {
        std::string subject;
        std::vector<std::string> expected;
    };
    // Part 1 keeps the whole subject; later parts keep its first character and add their number,
    // so an empty subject leaves the number alone. Ё is two bytes that must stay together.
    const Case cases[] = {
        {"Hello", {"Hello", "H2", "H3", "H4"}},
        {"A", {"A", "A2", "A3", "A4"}},
        {"", {"", "2", "3", "4"}},
        {"Ёлка", {"Ёлка", "Ё2", "Ё3", "Ё4"}},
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
    EXPECT_EQ(gates::fromName("a@b@c"), "a");
    EXPECT_EQ(gates::fromName("ivan"), "");
    EXPECT_EQ(gates::operatorDomainOf(" \tsms.op.ua\r\n"), "sms.op.ua");
    EXPECT_EQ(gates::operatorDomainOf("  "), "");
    // Address and subject take their characters from 156: 156 - 20 - 10 = 126, and 100 + 56 leave
    // 0. "Тема 😀" counts as 6 characters, not 13 bytes, which gives 130.
    EXPECT_EQ(gates::emailPartLength(std::string(20, 'a'), std::string(10, 's')), 126);
    EXPECT_EQ(gates::emailPartLength(std::string(100, 'a'), std::string(56, 's')), 0);
    EXPECT_EQ(gates::emailPartLength(std::string(20, 'a'), "Тема 😀"), 130);
}
