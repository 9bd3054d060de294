#include "gates/logic/email_parts.h"

#include <gtest/gtest.h>

#include "net/logic/smtp_wire.h"

using gates::EmailSnapshot;

namespace {

EmailSnapshot snapshot(std::string own, std::string domain, std::string subject) {
    EmailSnapshot s;
    s.RecipientNumber = "0501234567";
    s.GatewayDomain = std::move(domain);
    s.SubjectText = std::move(subject);
    s.OwnAddress = std::move(own);
    s.SmtpHost = "127.0.0.1";
    return s;
}

const std::string kTail =
    "X-Mailer: Wirepost\r\nMime-Version: 1.0\r\nContent-Type: text/plain; charset=us-ascii\r\n"
    "\r\n\r\n";

}  // namespace

TEST(EmailParts, ThePartOnTheWireByteForByte) {
    struct Case {
        const char* name;
        EmailSnapshot s;
        std::string text;
        std::string subject;
        std::string wire;
    };
    const Case cases[] = {
        {"ordinary", snapshot("ivan@mail.ua", "sms.op.ua", "Hello"), "Hi there", "Hello",
         "From: ivan<ivan@mail.ua>\r\nTo: 0501234567@sms.op.ua\r\nSubject: Hello\r\n" + kTail +
             "Hi there\r\n.\r\n"},
        {"own address without @", snapshot("ivan", "sms.op.ua", "S"), "x", "S",
         "From: <ivan>\r\nTo: 0501234567@sms.op.ua\r\nSubject: S\r\n" + kTail + "x\r\n.\r\n"},
        {"no operator chosen", snapshot("a@b", "", "S"), "x", "S",
         "From: a<a@b>\r\nTo: 0501234567@\r\nSubject: S\r\n" + kTail + "x\r\n.\r\n"},
        {"empty subject", snapshot("a@b", "d", ""), "x", "",
         "From: a<a@b>\r\nTo: 0501234567@d\r\n" + kTail + "x\r\n.\r\n"},
        {"body lines starting with a dot", snapshot("a@b", "d", ""), ".a\r\n.\r\nb.", "",
         "From: a<a@b>\r\nTo: 0501234567@d\r\n" + kTail + "..a\r\n..\r\nb.\r\n.\r\n"},
        {"cut after the CR of a line break", snapshot("a@b", "d", ""), "ab\r", "",
         "From: a<a@b>\r\nTo: 0501234567@d\r\n" + kTail + "ab\r\n\r\n.\r\n"},
        {"cut before the LF of a line break", snapshot("a@b", "d", ""), "\ncd", "",
         "From: a<a@b>\r\nTo: 0501234567@d\r\n" + kTail + "\r\ncd\r\n.\r\n"},
        {"Windows-1251 as it is", snapshot("a@b", "d", "\xd2\xe5\xec\xe0"), "\xcf\xf0\xe8",
         "\xd2\xe5\xec\xe0",
         "From: a<a@b>\r\nTo: 0501234567@d\r\nSubject: \xd2\xe5\xec\xe0\r\n" + kTail +
             "\xcf\xf0\xe8\r\n.\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(smtp::dataBlock(gates::partEmail(c.s, c.text, c.subject)), c.wire) << c.name;
    }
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
        EXPECT_EQ(joined, c.text) << c.name;
    }
    EXPECT_EQ(gates::partText("abc", 2, 3), "");
}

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
    EXPECT_EQ(gates::fromName("a@b@c"), "a");
    EXPECT_EQ(gates::fromName("ivan"), "");
    EXPECT_EQ(gates::gatewayDomainOf(" \tsms.op.ua\r\n"), "sms.op.ua");
    EXPECT_EQ(gates::gatewayDomainOf("  "), "");
    EXPECT_EQ(gates::emailPartLength(snapshot(std::string(20, 'a'), "d", std::string(10, 's'))),
              126);
}

TEST(EmailParts, RefusedBeforeAnythingIsSent) {
    struct Case {
        const char* name;
        EmailSnapshot s;
        bool refused;
    };
    auto with = [](auto change) {
        EmailSnapshot s = snapshot("a@b", "d", "S");
        change(s);
        return s;
    };
    const Case cases[] = {
        {"ordinary", snapshot("a@b", "d", "S"), false},
        {"CR LF in the number", with([](auto& s) { s.RecipientNumber = "1\r\nRSET"; }), true},
        {"LF in the domain", with([](auto& s) { s.GatewayDomain = "d\nx"; }), true},
        {"CR in the own address", with([](auto& s) { s.OwnAddress = "a@b\r"; }), true},
        {"NUL in the subject", with([](auto& s) { s.SubjectText = std::string("S\0", 2); }), true},
        {"line breaks in the text are fine", with([](auto& s) { s.MessageText = "a\r\nb"; }),
         false},
        {"room for one character", snapshot(std::string(100, 'a'), "d", std::string(55, 's')),
         false},
        {"no room at all", snapshot(std::string(100, 'a'), "d", std::string(56, 's')), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gates::refusal(c.s).has_value(), c.refused) << c.name;
    }
}
