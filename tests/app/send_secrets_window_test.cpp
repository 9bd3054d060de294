/*
 * Runs the program with a stored password for a proxy, an SMTP server or a phone, and checks that
 * the password neither reaches the journal nor is replaced by an empty one when it cannot be
 * opened. The first two tests go through a table of the three: each round writes the settings,
 * starts the program, sends, looks at the journal or the reporter, and stops the program before
 * the next. The servers outlive the rounds, so their connection counts cover the whole test.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>

#include "app/smsmain.h"
#include "gates/logic/phone_gate.h"
#include "gates/logic/web_gate.h"
#include "journal/logic/journal.h"
#include "platform/logic/reg_file_store.h"
#include "servers/capture_server.h"
#include "servers/mail_sink.h"
#include "servers/scripted_server.h"
#include "servers/test_certificates.h"
#include "support/password_settings.h"
#include "support/program_fixture.h"

using namespace std::chrono_literals;

namespace {

using namespace password_settings;

// The program started under those settings, a short message in the editor.
class SecretsWindow : public ::testing::Test {
protected:
    // The settings must be in the file before the program starts and reads them. The number is
    // added to a copy, so the cases need not name a recipient.
    TfmMain& start(const RegKey& settings) {
        RegKey key = settings;
        key.set("LastPhone", std::string("0501234567"));
        RegFileStore file(fixture.settingsFile());
        file.open();
        file.close(key);
        fixture.start();
        TfmMain& main = *fixture.program->fmMain();
        // Short network limits, set before any send, keep a silent server from holding a test for
        // long.
        main.setHttpLimits({2s, 5s});
        main.setSmtpTimeouts({2s, 300ms});
        main.mmOutput->setPlainText(QStringLiteral("hi"));
        return main;
    }
    // A failed assertion leaves only this function, not the test that called it. A send refused
    // within the click ends the wait at once.
    static void send(TfmMain& main) {
        main.sbSendClick();
        ASSERT_TRUE(QTest::qWaitFor([&main] { return !main.sending(); }, 10000));
    }
    std::vector<journal::Entry> recorded() {
        return journal::Journal(fixture.dataFile("journal.sqlite"), {}).entries();
    }

    ProgramFixture fixture;
};

// Each server refuses the sign-in in words that quote the password: the
// journal keeps "***" in its place where the gate passes those words on,
// and the password never.
TEST_F(SecretsWindow, AnEchoedPasswordIsKeptMaskedInTheJournal) {
    ASSERT_TRUE(TestCertificates::get().made());
    CaptureServer proxy;
    // The refusal's body quotes the password, but the expected result has the status line only, so
    // here the password is left out and not masked.
    proxy.setFallback(CaptureServer::reply(
        httpAnswer("407 Proxy Authentication Required", "wrong password pr0xy-s3cret for relay")));
    CaptureServer phone;
    phone.setFallback(CaptureServer::reply(
        httpAnswer("500 Internal Server Error", R"({"message":"wrong password ph0ne-s3cret"})")));
    // The server takes "other" as the password while the settings hold smtp-s3cret, so it refuses
    // and quotes what it was given.
    MailSink smtp(TestCertificates::get().starttls() +
                  QStringList{"--auth", "me", "other", "--echo-refused"});
    ASSERT_TRUE(smtp.running());
    // The password is kept in plain form here and sealed just before the start; result is the
    // exact text the journal must hold.
    struct Case {
        const char* name;
        std::string password;
        Maker settings;
        std::string result;
    };
    const Case cases[] = {
        {"proxy", "pr0xy-s3cret",
         [&](const RegKey::Value& p) { return viaProxy(proxy.address(), p); },
         std::string("ошибка: Произошла ошибка при отправке SMS\n") + gates::kProxyRefusedSignIn +
             "\nответ сервера: HTTP/1.1 407 Proxy Authentication Required"},
        {"SMTP", "smtp-s3cret", [&](const RegKey::Value& p) { return viaSmtp(smtp.address(), p); },
         "ошибка: Сервер отказал во входе: 535 5.7.8 password *** refused"},
        {"phone", "ph0ne-s3cret",
         [&](const RegKey::Value& p) { return viaPhone(phone.address(), p); },
         "ошибка: Телефон ответил ошибкой 500: wrong password ***"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round expects a single record, so the last round's journal goes while the program
        // is stopped. In the first round there may be no file, which is no error.
        std::filesystem::remove(fixture.dataFile("journal.sqlite"));
        // The settings get the sealed bytes, as the program expects to find them, never the plain
        // password.
        TfmMain& main = start(c.settings(RegKey::Binary{*fixture.passwords.protect(c.password)}));
        send(main);
        auto entries = recorded();
        ASSERT_EQ(entries.size(), 1u);
        // Compared whole, so a password left anywhere in the text would fail the round.
        EXPECT_EQ(entries[0].result, c.result);
        fixture.stop();
    }
    // One connection each: a refused sign-in is not tried again.
    EXPECT_EQ(proxy.connections(), 1u);
    EXPECT_EQ(phone.connections(), 1u);
}

// A password sealed under a key this run could not reach is not sent empty:
// Send says so and nothing connects or is recorded.
TEST_F(SecretsWindow, APasswordThatCouldNotBeOpenedIsRefusedBeforeSending) {
    CaptureServer proxy;
    CaptureServer phone;
    // This server would accept a message, so a count of zero connections can only come from the
    // window holding back.
    ScriptedServer smtp(ScriptedServer::greeting220(), ScriptedServer::willing);
    // The count is a function because it must be read after the click, not when the table is
    // built.
    struct Case {
        const char* name;
        Maker settings;
        std::function<std::size_t()> connections;
        const char* whose;
    };
    const Case cases[] = {
        {"proxy", [&](const RegKey::Value& p) { return viaProxy(proxy.address(), p); },
         [&] { return proxy.connections(); }, "прокси-сервера"},
        {"SMTP", [&](const RegKey::Value& p) { return viaSmtp(smtp.address(), p); },
         [&] { return static_cast<std::size_t>(smtp.connections()); }, "SMTP-сервера"},
        {"phone", [&](const RegKey::Value& p) { return viaPhone(phone.address(), p); },
         [&] { return phone.connections(); }, "телефона"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TfmMain& main = start(c.settings(unopenable()));
        // Anything told during the start is dropped, so the one report counted below belongs to
        // the click.
        fixture.reporter.reports.clear();
        main.edTel->setText(QStringLiteral("0501234567"));
        main.sbSendClick();
        // No wait is needed: the refusal comes within the click, before a send starts.
        EXPECT_FALSE(main.sending());
        ASSERT_EQ(fixture.reporter.reports.size(), 1u);
        EXPECT_EQ(fixture.reporter.reports[0].text,
                  std::string("Сохранённый пароль ") + c.whose +
                      " недоступен: ключ его защиты не найден. Введите пароль снова в "
                      "настройках; с пустым паролем сообщение не отправляется.");
        EXPECT_EQ(c.connections(), 0u);
        EXPECT_TRUE(recorded().empty());
        fixture.stop();
    }
}

// Nor is a message an earlier run left open asked for again with it.
TEST_F(SecretsWindow, AnOpenPhoneMessageIsNotFollowedWithAPasswordThatCouldNotBeOpened) {
    CaptureServer phone;
    {
        // The block closes this journal before the program opens the same file.
        journal::Journal kept(fixture.dataFile("journal.sqlite"), {});
        journal::Entry entry;
        entry.time = static_cast<std::int64_t>(std::time(nullptr));
        entry.number = "+380501234567";
        entry.gate = "phone";
        entry.text = "hi";
        entry.parts = {{1, "hi", ""}};
        auto id = kept.add(entry);
        ASSERT_TRUE(id);
        // The noted message id gives the program something to ask the phone about; without it, no
        // job at the start would prove nothing.
        ASSERT_TRUE(kept.note(*id, {gates::kMessageIdNote, "msg-1", {}}));
    }
    TfmMain& main = start(viaPhone(phone.address(), unopenable()));
    EXPECT_EQ(main.liveJobs(), 0u);
    // The record keeps its id, so giving up the follow-up has not cost the message its link to the
    // phone.
    EXPECT_EQ(recorded().at(0).messageId, "msg-1");
}

}  // namespace
