/*
 * Covers the decisions of an SMTP sign-in that need no connection. The server's EHLO reply is read
 * for its offers, the security setting fixes the order of the opening steps and the default port,
 * and the AUTH lines are built as Base64. Two more tests cover the name this end gives in EHLO and
 * how a server's reply is made fit to show. The functions are called with plain values and keep
 * nothing between tests.
 */
#include "net/logic/smtp_login.h"

#include <gtest/gtest.h>

using smtp::Opening;
using smtp::Security;

namespace {

// 250 is the code of an accepted EHLO; just the lines vary between the cases.
smtp::Reply ehloReply(std::vector<std::string> lines) {
    return {250, std::move(lines)};
}

}  // namespace

TEST(SmtpLogin, EhloOffersAreReadFromTheLinesAfterTheGreeting) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        bool startTls, plain, login;
        bool eightBit = false;
    };
    // The first line is the server's greeting and is not searched, so keywords in it count for
    // nothing. Keywords match whole and in any letter case: "8bitmime" is an offer, "8BITMIMEX" is
    // not. "AUTH=PLAIN LOGIN" offers both mechanisms, as the old form puts '=' where the blank
    // would be.
    const Case cases[] = {
        {"greeting only", {"mx.example STARTTLS 8BITMIME AUTH PLAIN"}, false, false, false},
        {"8BITMIME", {"mx", "PIPELINING", "8bitmime"}, false, false, false, true},
        {"a look-alike 8BITMIME", {"mx", "8BITMIMEX", "X-8BITMIME"}, false, false, false},
        {"both mechanisms and STARTTLS",
         {"mx", "SIZE 100", "STARTTLS", "AUTH LOGIN PLAIN"},
         true,
         true,
         true},
        {"letter case and extra blanks",
         {"mx", "starttls", "auth  cram-md5\tplain "},
         true,
         true,
         false},
        {"LOGIN only", {"mx", "AUTH LOGIN"}, false, false, true},
        {"the old AUTH=LOGIN form", {"mx", "AUTH=LOGIN"}, false, false, true},
        {"the old form with more", {"mx", "AUTH=PLAIN LOGIN"}, false, true, true},
        {"mechanisms it cannot use", {"mx", "AUTH CRAM-MD5 XOAUTH2"}, false, false, false},
        {"a look-alike keyword",
         {"mx", "STARTTLSX", "AUTHPLAIN", "X-AUTH PLAIN"},
         false,
         false,
         false},
        {"empty lines", {"mx", "", " "}, false, false, false},
    };
    for (const auto& c : cases) {
        auto got = smtp::parseEhlo(ehloReply(c.lines));
        EXPECT_EQ(got.startTls, c.startTls) << c.name;
        EXPECT_EQ(got.authPlain, c.plain) << c.name;
        EXPECT_EQ(got.authLogin, c.login) << c.name;
        EXPECT_EQ(got.eightBitMime, c.eightBit) << c.name;
    }
}

TEST(SmtpLogin, StepsFollowTheSecurityAndNoPasswordGoesBeforeTls) {
    using V = std::vector<Opening>;
    // Without TLS a login does not add an Auth step; it just turns HELO into EHLO.
    EXPECT_EQ(smtp::openingSteps(Security::None, false), V{Opening::Helo});
    EXPECT_EQ(smtp::openingSteps(Security::None, true), V{Opening::Ehlo});
    // EHLO comes twice because what the server offered before STARTTLS no longer holds once TLS is
    // up. The outer parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(smtp::openingSteps(Security::StartTls, false),
              (V{Opening::Ehlo, Opening::StartTls, Opening::Ehlo}));
    EXPECT_EQ(smtp::openingSteps(Security::StartTls, true),
              (V{Opening::Ehlo, Opening::StartTls, Opening::Ehlo, Opening::Auth}));
    EXPECT_EQ(smtp::openingSteps(Security::Tls, false), V{Opening::Ehlo});
    EXPECT_EQ(smtp::openingSteps(Security::Tls, true), (V{Opening::Ehlo, Opening::Auth}));

    EXPECT_EQ(smtp::defaultPort(Security::None), 25);
    EXPECT_EQ(smtp::defaultPort(Security::StartTls), 587);
    EXPECT_EQ(smtp::defaultPort(Security::Tls), 465);

    // A user name without TLS is refused with a reason; with no user there is nothing to protect
    // and nothing to refuse.
    EXPECT_TRUE(smtp::signInRefusal(Security::None, "me"));
    EXPECT_FALSE(smtp::signInRefusal(Security::None, ""));
    EXPECT_FALSE(smtp::signInRefusal(Security::StartTls, "me"));
    EXPECT_FALSE(smtp::signInRefusal(Security::Tls, "me"));
}

TEST(SmtpLogin, AuthLinesAreBase64OfTheirBytes) {
    // RFC 4616's own example: authorisation identity empty, "tim", "tanstaaftanstaaf".
    EXPECT_EQ(smtp::authPlain("tim", "tanstaaftanstaaf"),
              "AUTH PLAIN AHRpbQB0YW5zdGFhZnRhbnN0YWFm\r\n");
    // PLAIN puts a NUL before the user and another before the password. With both empty two zero
    // bytes remain, which give "AAA=".
    EXPECT_EQ(smtp::authPlain("", ""), "AUTH PLAIN AAA=\r\n");
    EXPECT_EQ(smtp::authLoginLine("user@example.org"), "dXNlckBleGFtcGxlLm9yZw==\r\n");
    // A password with CR LF in it stays inside its line.
    EXPECT_EQ(smtp::authLoginLine("a\r\nQUIT"), "YQ0KUVVJVA==\r\n");
    EXPECT_EQ(smtp::authLoginLine("\xd0\xbf"), "0L8=\r\n");
}

TEST(SmtpLogin, EhloNameIsADottedDomainNameOrTheLoopbackLiteral) {
    EXPECT_EQ(smtp::ehloName("desk-1.home.lan"), "desk-1.home.lan");
    EXPECT_EQ(smtp::ehloName("desk-1.home.lan", "192.168.1.5"), "desk-1.home.lan");
    // One flaw each: empty, no dot, a blank, a line end that would start a new command, a leading
    // hyphen, a trailing dot, an empty label, letters outside ASCII. All fall back to the loopback
    // literal, as no address is passed.
    for (const char* bad : {"", "desk", "localhost", "bad name", "a\r\nMAIL FROM:<x>", "-lead",
                            "trail.", "a..b", "ДОМ"}) {
        EXPECT_EQ(smtp::ehloName(bad), "[127.0.0.1]") << bad;
    }
}

// Without a name, this end's own address, as the server sees the connection come.
TEST(SmtpLogin, EhloNameWithoutANameIsTheConnectionsOwnAddress) {
    // An IPv6 address needs the "IPv6:" tag inside the brackets. Text that is no address falls
    // back to loopback; the last one would close the bracket early and add words to the command.
    const struct {
        const char* address;
        const char* name;
    } cases[] = {
        {"192.168.1.5", "[192.168.1.5]"},
        {"2001:db8::5", "[IPv6:2001:db8::5]"},
        {"", "[127.0.0.1]"},
        {"1.2.3.4] NOTIFY=NEVER", "[127.0.0.1]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(smtp::ehloName("desk", c.address), c.name) << c.address;
    }
}

TEST(SmtpLogin, ReplyTextShowsOnlyPrintableBytesAndStaysShort) {
    EXPECT_EQ(smtp::replyText({535, {"5.7.8 Authentication credentials invalid"}}),
              "535 5.7.8 Authentication credentials invalid");
    EXPECT_EQ(smtp::replyText({535, {"first", "second"}}), "535 first second");
    // Each byte that is not printable becomes one '?', so two bytes give two.
    EXPECT_EQ(smtp::replyText({535, {"bad\x01\xff"}}), "535 bad??");
    auto longText = smtp::replyText({535, {std::string(400, 'x'), "more"}});
    // The limit is on the whole text, code and dots included. The 400 bytes of the first line
    // already pass it, so "more" is cut off.
    EXPECT_LE(longText.size(), 310u);
    EXPECT_TRUE(longText.ends_with("..."));
}
