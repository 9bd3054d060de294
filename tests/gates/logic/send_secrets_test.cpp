/*
 * Checks which passwords a send through a chosen gate depends on, and that those passwords are
 * masked in text that may be shown. sendSecrets takes a gate's row and the settings and gives the
 * passwords still sealed, which lead to a refusal, and the texts to hide. The masking test runs
 * real gates against canned links, then masks the requests they wrote with that list.
 */
#include "gates/logic/send_secrets.h"

#include <gtest/gtest.h>

#include "common/cp1251.h"
#include "gates/logic/phone_settings.h"
#include "net/logic/smtp_login.h"
#include "support/answering_links.h"
#include "support/recording_context.h"

namespace {

using gates::Sealed;

const gates::GateRow& row(const char* name) {
    return *gates::rowNamed(gates::gateTable(), name);
}

// Every password sealed under a key out of reach, proxy and sign-in set as asked.
Settings allUnopened(bool proxy, bool proxyUser, bool smtpUser) {
    // Fills the kept, sealed form of the three passwords and leaves their opened text empty, which
    // is the state that counts as unopened.
    Settings s;
    s.KeptPass = s.KeptSmtpPass = s.own["PhonePass"].kept = std::string(60, '\x17');
    s.Proxy = proxy ? "proxy.lan" : "";
    s.User = proxyUser ? "relay" : "";
    s.SmtpLogin = {smtp::Security::StartTls, "", smtpUser ? "me" : "", "", ""};
    return s;
}

TEST(SendSecrets, ASealedPasswordCountsWhereTheChosenGateSendsIt) {
    struct Case {
        const char* gate;
        Settings settings;
        std::vector<Sealed> unopened;
    };
    // A password counts when the gate would really send it. The email gate ignores the proxy and
    // needs its password only with a sign-in name; kyivstar and orbis need the proxy password only
    // when both a proxy and its user are set; the phone gate reports its own password even with a
    // proxy set.
    const Case cases[] = {
        {"email", allUnopened(true, true, false), {}},
        {"email", allUnopened(true, true, true), {gates::kSmtpPass}},
        {"kyivstar", allUnopened(false, true, true), {}},
        {"orbis", allUnopened(true, false, true), {}},
        {"orbis", allUnopened(true, true, true), {gates::kProxyPass}},
        {"kyivstar", allUnopened(true, true, true), {gates::kProxyPass}},
        {"phone", allUnopened(true, true, true), {{"PhonePass", "телефона"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.gate) + " " + c.settings.Proxy + " " + c.settings.User + " " +
                     c.settings.SmtpLogin.user);
        const auto secrets = gates::sendSecrets(row(c.gate), c.settings);
        EXPECT_EQ(secrets.unopened, c.unopened);
        // The refusal must appear exactly when something is unopened.
        EXPECT_EQ(gates::emptyPasswordRefusal(secrets).has_value(), !c.unopened.empty());
    }
    // A password in opened form with nothing sealed must not be reported.
    Settings opened;
    setOwnText(opened, gates::phone_settings::kPass, "p");
    EXPECT_TRUE(gates::sendSecrets(row("phone"), opened).unopened.empty());
}

// What each gate writes of a password (Cyrillic, so that its encodings
// differ) is gone once masked with the list, whichever form it takes.
TEST(SendSecrets, EveryFormAGateWritesIsMaskedAway) {
    // The settings hold CP1251 text, while a gate may write UTF-8: the first letter is the single
    // byte EF in one and D0 BF in the other. Both forms have to be searched for.
    const std::string password = cp1251::fromUtf8("пароль-7");
    Settings s;
    s.Proxy = "proxy.lan";
    s.Port = "3128";
    s.User = "relay";
    s.Pass = password;
    s.OrbisHost = s.KyivstarHost = "gw.test";
    setOwnText(s, gates::phone_settings::kUrl, "http://192.168.1.2:8080");
    setOwnText(s, gates::phone_settings::kPass, password);
    s.SmtpLogin = {smtp::Security::StartTls, "", "me", password, ""};
    const std::string inUtf8 = cp1251::toUtf8(password);
    auto hidden = [&](const std::string& masked) {
        EXPECT_EQ(masked.find(password), std::string::npos) << masked;
        EXPECT_EQ(masked.find(inUtf8), std::string::npos) << masked;
    };
    for (const char* name : {"kyivstar", "orbis", "phone"}) {
        SCOPED_TRACE(name);
        const auto secrets = gates::sendSecrets(row(name), s);
        // The answer is a plain failure, as the test is about the request written and not about
        // the outcome.
        AnsweringLinks links({AnsweringLinks::status(500)});
        RecordingContext context(links.maker());
        auto gate = gates::makeGate(row(name), s);
        context.run(*gate, {"0501234567", "", "", "hi", false});
        // Without a request the loop below would check nothing and still pass.
        ASSERT_FALSE(links.asked().empty());
        for (const auto& asked : links.asked()) {
            const std::string masked = gates::masked(asked.request, secrets.texts);
            hidden(masked);
            // The scheme and the line ending must survive the masking. This text is also found
            // inside a Proxy-Authorization line.
            EXPECT_NE(masked.find("Authorization: Basic ***\r\n"), std::string::npos) << masked;
        }
    }
    const auto smtp = gates::sendSecrets(row("email"), s).texts;
    const std::string user = cp1251::toUtf8(s.SmtpLogin.user);
    // AUTH PLAIN encodes the user and password together, so the list must hold that joined Base64
    // text; the encoded password alone would not match.
    EXPECT_EQ(gates::masked(smtp::authPlain(user, inUtf8), smtp), "AUTH PLAIN ***\r\n");
    EXPECT_EQ(gates::masked(smtp::authLoginLine(inUtf8), smtp), "***\r\n");
    hidden(gates::masked("535 wrong: " + inUtf8, smtp));
}

TEST(SendSecrets, MaskingTakesTheLongestFirstAndAuthorizationValuesInWords) {
    // Taking abc first would turn abcdef into ***def and leave its tail readable. The empty entry
    // must be skipped, since it matches at any position.
    EXPECT_EQ(gates::masked("x abcdef y abc", {"abc", "", "abcdef"}), "x *** y ***");
    // The header name is matched in any case, and its value is hidden up to the line end although
    // Zm9v is not in the list. The next line is again masked by the list.
    EXPECT_EQ(gates::maskedWords("echo: authorization: Basic Zm9v\r\nnext abc", {"abc"}),
              "echo: authorization: ***\r\nnext ***");
}

}  // namespace
