#include <gtest/gtest.h>

#include <functional>

#include "cli/send_command_fixture.h"
#include "servers/capture_server.h"
#include "servers/mail_sink.h"
#include "servers/scripted_server.h"
#include "servers/test_certificates.h"
#include "support/password_settings.h"

namespace {

using namespace password_settings;

const std::vector<std::string> kMessage = {"--text", "hi", "0501234567"};

// Takes the arguments by value, so kMessage stays unchanged between runs: with(kMessage, "--json")
// gives --json --text hi 0501234567.
std::vector<std::string> with(std::vector<std::string> args, const char* option) {
    args.insert(args.begin(), option);
    return args;
}

// Each server refuses the sign-in in words that quote the password: none of
// them is printed, kept or shown in a dry run; where the gate passes the
// server's words on, "***" stands in its place.
TEST(SendCommandSecrets, AnEchoedPasswordIsMaskedEverywhereTheCommandWrites) {
    ASSERT_TRUE(TestCertificates::get().made());
    CaptureServer proxy;
    // The quoted password must match the proxy case in the table below. That case checks only that
    // the password is absent, so a mismatch here would go unnoticed.
    proxy.setFallback(CaptureServer::reply(
        httpAnswer("407 Proxy Authentication Required", "wrong password pr0xy-s3cret for relay")));
    CaptureServer phone;
    phone.setFallback(CaptureServer::reply(
        httpAnswer("500 Internal Server Error", R"({"message":"wrong password ph0ne-s3cret"})")));
    // The sink is given "other" while the case stores smtp-s3cret, so the sign-in is refused.
    MailSink smtp(TestCertificates::get().starttls() +
                  QStringList{"--auth", "me", "other", "--echo-refused"});
    ASSERT_TRUE(smtp.running());
    struct Case {
        const char* name;
        std::string password;
        Maker settings;
        bool wordsPassedOn;
    };
    const Case cases[] = {
        {"proxy", "pr0xy-s3cret",
         [&](const RegKey::Value& p) { return viaProxy(proxy.address(), p); }, false},
        {"SMTP", "smtp-s3cret", [&](const RegKey::Value& p) { return viaSmtp(smtp.address(), p); },
         true},
        {"phone", "ph0ne-s3cret",
         [&](const RegKey::Value& p) { return viaPhone(phone.address(), p); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SendCommand command;
        // The same SendCommand seals the password and later runs, so it can open what was stored.
        command.store(c.settings(RegKey::Binary{command.sealed(c.password)}));

        auto dry = command.run(with(kMessage, "--dry-run"));
        ASSERT_EQ(dry.status, 0) << dry.err;
        // Finding the mask proves the password's place was printed at all; its absence alone would
        // also hold for empty output.
        EXPECT_NE(dry.out.find("***"), std::string::npos) << dry.out;
        EXPECT_EQ(dry.out.find(c.password), std::string::npos) << dry.out;
        // Answered as the server or the phone would, the dry run goes through.
        EXPECT_EQ(dry.out.find("ошибка"), std::string::npos) << dry.out;

        auto sent = command.run(with(kMessage, "--json"));
        EXPECT_EQ(sent.status, 1) << sent.err;
        EXPECT_EQ(sent.err.find(c.password), std::string::npos) << sent.err;
        EXPECT_EQ(sent.out.find(c.password), std::string::npos) << sent.out;
        if (c.wordsPassedOn) {
            EXPECT_NE(sent.err.find("password ***"), std::string::npos) << sent.err;
            EXPECT_NE(sent.out.find("password ***"), std::string::npos) << sent.out;
        }
    }
    // Two runs, one connection: the dry run opens none, and a refused send is not tried again.
    EXPECT_EQ(proxy.connections(), 1u);
    EXPECT_EQ(phone.connections(), 1u);
}

// A password sealed under a key the command cannot reach is never sent
// empty: the run stops before any connection, naming whose password it is.
TEST(SendCommandSecrets, APasswordOutOfReachStopsTheRunBeforeAnyConnection) {
    CaptureServer proxy;
    CaptureServer phone;
    ScriptedServer smtp(ScriptedServer::greeting220(), ScriptedServer::willing);
    struct Case {
        const char* name;
        Maker settings;
        // A function rather than a number, so the count is read after the runs and not when the
        // table is built.
        std::function<std::size_t()> connections;
        const char* whose;
    };
    const Case cases[] = {
        {"proxy", [&](const RegKey::Value& p) { return viaProxy(proxy.address(), p); },
         [&] { return proxy.connections(); }, "пароль прокси-сервера"},
        {"SMTP", [&](const RegKey::Value& p) { return viaSmtp(smtp.address(), p); },
         [&] { return static_cast<std::size_t>(smtp.connections()); }, "пароль SMTP-сервера"},
        {"phone", [&](const RegKey::Value& p) { return viaPhone(phone.address(), p); },
         [&] { return phone.connections(); }, "пароль телефона"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SendCommand command;
        command.store(c.settings(unopenable()));
        // Both modes must fail alike: even a dry run, which sends nothing, has to report the
        // unreadable password.
        for (const char* mode : {"--quiet", "--dry-run"}) {
            auto run = command.run(with(kMessage, mode));
            // Status 2 sets this stop apart from the 1 a server's refusal gives in the test above.
            EXPECT_EQ(run.status, 2) << run.err;
            EXPECT_NE(run.err.find(std::string("сохранённый ") + c.whose +
                                   " не открыть: ключ его защиты недоступен"),
                      std::string::npos)
                << run.err;
            EXPECT_NE(run.err.find("С пустым паролем сообщение не отправляется"),
                      std::string::npos);
        }
        // Checked after the loop, so it covers both modes.
        EXPECT_EQ(c.connections(), 0u);
    }
}

}  // namespace
