/*
 * Drives the main window through e-mail sends against SMTP servers run by the tests themselves,
 * then checks the screen, the reporter's records and what the server received. A typical test
 * makes a server, passes its address to start(), sets a text of a known number of parts and clicks
 * sbSend. That one button both starts and stops a send, so its caption is the state the tests
 * steer by. Gates hold a server's answer back to fix the moment at which a stop, a close or a
 * change of settings happens. A held answer has to be released before a test can wait for the
 * server to finish.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/smsmain.h"
#include "common/file_io.h"
#include "net/connections.h"
#include "net/logic/smtp_login.h"
#include "servers/held_body.h"
#include "servers/mail_sink.h"
#include "servers/scripted_server.h"
#include "servers/smtp_faults.h"
#include "settings/options.h"
#include "support/email_send.h"
#include "support/gate.h"
#include "support/program_fixture.h"
#include "ui/radio_group.h"
#include "ui/status_bar.h"
#include "ui/win_text.h"

using namespace std::chrono_literals;
using Answer = ScriptedServer::Answer;

namespace {

// The two captions of sbSend. kStop stands from the click that starts a send until the send is
// over, also while a requested stop is still being carried out, so it does not mean that no stop
// was asked for.
const QString kSend = QStringLiteral("Отправить");
const QString kStop = QStringLiteral("Остановить");

// The program is a member while the servers are locals of the tests, so a server is gone before
// the program is torn down. A test that ends with a send still running has to close or stop the
// program itself.
class EmailSend : public ::testing::Test {
protected:
    // The host is entered after the program has started, so a test that needs its own data files
    // writes them before this call. The closing tests look for the number 0501234567 in
    // telephone.dat.
    TfmMain& start(const std::string& host) {
        TfmMain& main = startEmailSend(fixture, QStringLiteral("0501234567"));
        fixture.program->fmOptions()->cbHost->setEditText(QString::fromStdString(host));
        return main;
    }
    // The counts expected below rest on 147 characters filling one part under the settings of
    // start(): 2 parts are 294 characters, 21 are 3087. The subject and the own address take room
    // from the text, so a change to either there needs another number here.
    static void setParts(TfmMain& main, int parts) {
        setEditorText(main.mmOutput, std::string(static_cast<std::size_t>(147 * parts), 'm'));
    }
    // Panel 2 is shared: it shows the count of parts sent and also the notice about a closed
    // gateway, whichever was written last.
    static QString progress(TfmMain& main) { return main.sbrStatus->panelText(2); }
    // Waits, serving the window's events, until the send is over.
    static bool waitIdle(TfmMain& main) {
        // This passes at once if no send is running, so it proves something only after a click
        // that has already changed the caption. The 10 s limit has to exceed the time limits a
        // test leaves in force.
        return QTest::qWaitFor([&main] { return main.sbSend->text() == kSend; }, 10000);
    }
    void expectIdle(TfmMain& main, const std::string& progressText) {
        EXPECT_EQ(main.sbSend->text().toStdString(), kSend.toStdString());
        EXPECT_TRUE(main.mmOutput->isEnabled());
        EXPECT_EQ(progress(main).toStdString(), progressText);
    }
    ProgramFixture fixture;
};

TEST_F(EmailSend, AMessageGoesOutToARealServer) {
    MailSink sink;
    ASSERT_TRUE(sink.running());
    TfmMain& main = start(sink.address());
    setParts(main, 2);
    // Differs from the number given in start(), so both the recipient and the remembered number
    // must come from what the box holds at the click.
    main.edTel->setText(QStringLiteral("0509999999"));
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    EXPECT_EQ(main.sbSend->text(), kStop);
    ASSERT_TRUE(waitIdle(main));
    expectIdle(main, std::string("Отправлено 2 из 2"));
    auto mails = sink.mails();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0].recipients, std::vector<std::string>{"0509999999@sms.umc.com.ua"});
    EXPECT_NE(mails[1].content.find("Subject: H2\r\n"), std::string::npos);
    // The number is remembered: the box offers it again.
    main.edTel->clear();
    // The box was emptied first, so the full number can only come from completing the single digit
    // typed.
    main.edTel->setFocus();
    QTest::keyClick(main.edTel, '0');
    EXPECT_EQ(main.edTel->text(), QStringLiteral("0509999999"));
    EXPECT_TRUE(fixture.reporter.reports.empty());

    // The tray menu's "Отправить" is the same command.
    main.N3->trigger();
    // The trigger has to start the send before it returns, or waitIdle would pass on the old
    // caption with only 2 mails in the sink. The 4 expected are two parts from each of the two
    // sends.
    ASSERT_TRUE(waitIdle(main));
    EXPECT_EQ(sink.mails().size(), 4u);
}

// The gate's own tests play the whole table; the window shows what a failing
// part and a failing goodbye leave on the screen.
TEST_F(EmailSend, AFailedPartAndAFailedGoodbye) {
    TfmMain& main = start("");
    setParts(main, smtp_faults::kParts);
    TfmOptions& options = *fixture.program->fmOptions();
    options.ensureControls();
    for (const auto& c : smtp_faults::cases()) {
        // The cases are picked by name, so these strings have to match the names in the
        // smtp_faults table.
        if (c.name != "DATA 451 at part 3" && c.name != "QUIT 421") {
            continue;
        }
        SCOPED_TRACE(c.name);
        fixture.reporter.reports.clear();
        ScriptedServer server(c.greeting, smtp_faults::script(c));
        // Each case has a server of its own with a new address, so the host is entered again on
        // every turn; start() was given none.
        options.cbHost->setEditText(QString::fromStdString(server.address()));
        QTest::mouseClick(main.sbSend, Qt::LeftButton);
        ASSERT_TRUE(waitIdle(main));
        expectIdle(main, gates::progressText(c.partsOut, smtp_faults::kParts));
        // An empty message in the table means that the user is told nothing about the failure.
        if (c.message.empty()) {
            EXPECT_TRUE(fixture.reporter.reports.empty());
        } else {
            ASSERT_EQ(fixture.reporter.reports.size(), 1u);
            const auto& report = fixture.reporter.reports[0];
            EXPECT_EQ(report.text, c.message);
            EXPECT_EQ(report.title, "Ошибка");
            EXPECT_TRUE(report.beep);
            EXPECT_EQ(report.icon, Reporter::Icon::Warning);
        }
        // At least, not exactly: partsOut counts the parts that went out, while the server may
        // also have taken in the body of a part that then failed.
        EXPECT_GE(server.bodies().size(), static_cast<std::size_t>(c.partsOut));
        EXPECT_TRUE(server.waitForClientClose());
    }
}

TEST_F(EmailSend, StopDuringPartTwoOfFive) {
    // The 2 picks the body whose answer is held back. arrived opens once that body has come in,
    // and the answer leaves only when the test opens release.
    HeldBody held{2, {}, {}};
    ScriptedServer server(ScriptedServer::greeting220(), held.script());
    TfmMain& main = start(server.address());
    setParts(main, 5);
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&held] { return held.arrived.isOpen(); }, 5000));
    EXPECT_FALSE(main.mmOutput->isEnabled());
    EXPECT_EQ(main.sbSend->text(), kStop);
    // Stop returns at once: the window takes a key while part 2 is still held.
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    QTest::keyClick(main.edSabject, Qt::Key_X);
    EXPECT_EQ(main.edSabject->text(), QStringLiteral("Hix"));
    // Still closed, so the click and the key were handled while the server was silent and not
    // after its answer.
    EXPECT_FALSE(held.release.isOpen());
    EXPECT_EQ(main.sbSend->text(), kStop);
    held.release.open();
    ASSERT_TRUE(waitIdle(main));
    // The part in hand is finished and counted, which gives 2 and not 1; parts 3 to 5 are never
    // offered to the server.
    expectIdle(main, std::string("Отправлено 2 из 5"));
    EXPECT_EQ(server.bodies().size(), 2u);
    EXPECT_EQ(server.commands().back(), "QUIT");
    EXPECT_TRUE(fixture.reporter.reports.empty());
}

TEST_F(EmailSend, StopAgainstADrippingServer) {
    // Part 2's answer comes a byte at a time, 1 ms apart: the stop waits for
    // none of it, and QUIT follows the part in hand.
    auto bodies = std::make_shared<int>(0);
    // The counter is shared because the script is kept as a function object that may be copied;
    // the copies must count together.
    ScriptedServer server(ScriptedServer::greeting220(), [bodies](const auto& r) {
        auto a = ScriptedServer::willing(r);
        // The increment stands behind the test for a body, so HELO, MAIL and the other commands do
        // not advance the count.
        if (r.body && ++*bodies == 2) {
            // The answer is 4 + 400 + 2 = 406 bytes, at 1 ms each about 0.4 s. That is longer than
            // the 300 ms allowed below, so a stop that waited for the whole answer would fail the
            // test.
            a.bytes = "250 " + std::string(400, 'x') + "\r\n";
            a.bytePerWrite = true;
        }
        return a;
    });
    TfmMain& main = start(server.address());
    // The default limits are long, so no time limit cuts the slow answer short and takes the
    // credit for the quick stop.
    main.setSmtpTimeouts({});
    setParts(main, 5);
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&server] { return server.bodies().size() == 2; }, 5000));
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    QTest::keyClick(main.edTel, Qt::Key_7);
    // The time covers the stop and the key after it: a blocked window would delay the 7 that has
    // to end up behind 0501234567.
    EXPECT_LT(clock.elapsed(), 300);
    EXPECT_EQ(main.edTel->text(), QStringLiteral("05012345677"));
    ASSERT_TRUE(waitIdle(main));
    expectIdle(main, std::string("Отправлено 2 из 5"));
    EXPECT_EQ(server.commands().back(), "QUIT");
    EXPECT_EQ(server.bodies().size(), 2u);
}

TEST_F(EmailSend, ClosingAfterAStopCutsTheSend) {
    HeldBody held{1, {}, {}};
    ScriptedServer server(ScriptedServer::greeting220(), held.script());
    TfmMain& main = start(server.address());
    main.setSmtpTimeouts({});
    setParts(main, 3);
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&held] { return held.arrived.isOpen(); }, 5000));
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    // close() comes back although the answer is still held, so it must have given up on the part
    // in hand by itself.
    main.close();
    // The server still holds part 1: the grace ran out and the connection was cut.
    EXPECT_FALSE(held.release.isOpen());
    // Frees the server from its wait; until then it cannot notice that the client has gone.
    held.release.open();
    EXPECT_TRUE(server.waitForClientClose());
    auto kept = fileio::readLines(fixture.dataFile("telephone.dat"));
    ASSERT_TRUE(kept);
    EXPECT_NE(std::find(kept->begin(), kept->end(), "0501234567"), kept->end());
    fixture.stop();
}

TEST_F(EmailSend, StopWhileConnecting) {
    // The greeting refers to this gate, so it is declared before the server: locals are destroyed
    // in reverse order and the gate outlives its user.
    Gate greet;
    Answer greeting = ScriptedServer::greeting220();
    greeting.before = [&greet] { greet.wait(); };
    ScriptedServer server(greeting, ScriptedServer::willing);
    TfmMain& main = start(server.address());
    setParts(main, 3);
    // The first click starts the send and the second stops it while the greeting is still held
    // back, so the stop comes before any command has been sent.
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    greet.open();
    ASSERT_TRUE(waitIdle(main));
    expectIdle(main, std::string("Отправлено 0 из 3"));
    // The stop takes effect between steps: the login is completed, no MAIL follows, and the
    // session ends with a proper QUIT. The HELO name depends on the machine, so it is computed.
    EXPECT_EQ(server.commands(),
              (std::vector<std::string>{"HELO " + smtp::ehloName(net::localHostName()), "QUIT"}));
}

TEST_F(EmailSend, AGateChangeDuringTheSendLeavesItRunning) {
    HeldBody held{1, {}, {}};
    ScriptedServer server(ScriptedServer::greeting220(), held.script());
    TfmMain& main = start(server.address());
    setParts(main, 2);
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&held] { return held.arrived.isOpen(); }, 5000));
    TfmOptions* options = fixture.program->fmOptions();
    options->ensureControls();
    // Queued before the click because the click opens the options and returns only when they are
    // closed. The timer fires while they are open, picks the second gate and confirms.
    QTimer::singleShot(0, options, [options] {
        options->rgGate->setItemIndex(1);
        options->SpeedButton1Click();
    });
    QTest::mouseClick(main.sbOptions, Qt::LeftButton);
    EXPECT_EQ(main.gate(), TGate::gtKyivstar);
    // The next use goes to the web gate; the e-mail send goes on.
    main.setHttpLimits({1s, 1s});
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    // With another gate chosen the click starts a web send and does not stop the e-mail send, so
    // the caption still belongs to the latter, even after the web send has failed.
    EXPECT_EQ(main.sbSend->text(), kStop);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !fixture.reporter.reports.empty(); }, 10000));
    EXPECT_EQ(fixture.reporter.reports[0].text, "Произошла ошибка при отправке SMS");
    EXPECT_EQ(main.sbSend->text(), kStop);
    held.release.open();
    ASSERT_TRUE(waitIdle(main));
    expectIdle(main, std::string("Отправлено 2 из 2"));
    EXPECT_EQ(server.bodies().size(), 2u);
}

TEST_F(EmailSend, ClosingDuringASendCutsItShort) {
    HeldBody held{1, {}, {}};
    ScriptedServer server(ScriptedServer::greeting220(), held.script());
    TfmMain& main = start(server.address());
    main.setSmtpTimeouts({});  // only the close ends the wait for the answer
    setParts(main, 3);
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&held] { return held.arrived.isOpen(); }, 5000));
    main.close();
    // The whole program is taken down while the server still holds its answer; the release comes
    // afterwards and serves only the server.
    fixture.stop();
    held.release.open();
    EXPECT_TRUE(server.waitForClientClose());
    // The closing steps ran: the number is kept.
    auto kept = fileio::readLines(fixture.dataFile("telephone.dat"));
    ASSERT_TRUE(kept);
    EXPECT_NE(std::find(kept->begin(), kept->end(), "0501234567"), kept->end());
}

TEST_F(EmailSend, ANewSendDoesNotWaitForAStalledGoodbye) {
    // The server refuses the first body with 554 and then never answers QUIT. The part has failed
    // and the window is idle, while the goodbye is still open in the background.
    smtp_faults::Case stalling{
        "",
        ScriptedServer::greeting220(),
        {{".", 1, smtp_faults::reply("554 no")}, {"QUIT", 1, smtp_faults::stalled()}},
        smtp_faults::kSend,
        0};
    ScriptedServer first(stalling.greeting, smtp_faults::script(stalling));
    ScriptedServer second(ScriptedServer::greeting220(), ScriptedServer::willing);
    TfmMain& main = start(first.address());
    main.setSmtpTimeouts({});
    setParts(main, 1);
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    ASSERT_TRUE(waitIdle(main));
    // Idle comes before the goodbye is answered, so the test makes sure that QUIT has really
    // reached the server before it starts the next send.
    ASSERT_TRUE(QTest::qWaitFor([&first] { return first.commands().back() == "QUIT"; }, 5000));
    TfmOptions& options = *fixture.program->fmOptions();
    options.ensureControls();
    options.cbHost->setEditText(QString::fromStdString(second.address()));
    // Waiting for the goodbye would last the whole 60 s reply limit.
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    // 20 s lies far below the 60 s of the reply limit, yet leaves a slow machine plenty of time.
    EXPECT_LT(clock.elapsed(), 20000);
    ASSERT_TRUE(waitIdle(main));
    EXPECT_EQ(second.bodies().size(), 1u);
    EXPECT_TRUE(first.waitForClientClose());
}

TEST_F(EmailSend, RefusedBeforeConnecting) {
    ScriptedServer server(ScriptedServer::greeting220(), ScriptedServer::willing);
    TfmMain& main = start(server.address());
    setParts(main, 1);
    TfmOptions& options = *fixture.program->fmOptions();
    options.ensureControls();
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // An own address of 160 characters leaves a part no room for text. The number becomes part of
    // an address in an SMTP command, where a line break would end the command early.
    const Case cases[] = {
        {"no room for text", [&] { options.edOt->setText(QString(160, QChar('a'))); }},
        {"a line break in the number", [&] { main.edTel->setText(QStringLiteral("050\r\nRSET")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fixture.reporter.reports.clear();
        c.change();
        QTest::mouseClick(main.sbSend, Qt::LeftButton);
        // Read without waiting: the refusal is complete when the click returns, so the caption
        // never stays at kStop.
        EXPECT_EQ(main.sbSend->text(), kSend);
        ASSERT_EQ(fixture.reporter.reports.size(), 1u);
        EXPECT_TRUE(fixture.reporter.reports[0].beep);
    }
    // Gives a connection made by mistake the time to show up before the count is read.
    QTest::qWait(50);
    EXPECT_EQ(server.connections(), 0);
}

TEST_F(EmailSend, WithoutAnOperatorsDomainNothingConnects) {
    // Written before start(), which loads the operators. Nobody has no equals sign and Blank has
    // only spaces after it, so neither names a domain to send to.
    fixture.writeData("operator.dat", "UMC=sms.umc.com.ua\r\nNobody\r\nBlank=  \r\n");
    ScriptedServer server(ScriptedServer::greeting220(), ScriptedServer::willing);
    TfmMain& main = start(server.address());
    setParts(main, 1);
    for (const char* name : {"", "Nobody", "Blank"}) {
        SCOPED_TRACE(name);
        fixture.reporter.reports.clear();
        main.cbProvide->setCurrentIndex(main.cbProvide->findText(QString::fromUtf8(name)));
        QTest::mouseClick(main.sbSend, Qt::LeftButton);
        EXPECT_EQ(main.sbSend->text(), kSend);
        ASSERT_EQ(fixture.reporter.reports.size(), 1u);
        EXPECT_TRUE(fixture.reporter.reports[0].beep);
        EXPECT_NE(fixture.reporter.reports[0].text.find("выберите оператора"), std::string::npos);
    }
    QTest::qWait(50);
    EXPECT_EQ(server.connections(), 0);
}

// More than 20 SMS: asked first, No the answer unless the user says Yes.
TEST_F(EmailSend, AMessageOfMoreThanTwentySmsIsAskedAbout) {
    ScriptedServer server(ScriptedServer::greeting220(), ScriptedServer::willing);
    TfmMain& main = start(server.address());
    // Exactly 20 parts is the largest message that goes without a question; 21 is the first that
    // asks.
    setParts(main, 20);
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    ASSERT_TRUE(waitIdle(main));
    EXPECT_TRUE(fixture.reporter.questions.empty());
    EXPECT_EQ(server.bodies().size(), 20u);

    setParts(main, 21);
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    EXPECT_EQ(fixture.reporter.questions,
              std::vector<std::string>{"Сообщение займёт 21 SMS. Отправить их все?"});
    EXPECT_EQ(main.sbSend->text(), kSend);
    EXPECT_TRUE(main.mmOutput->isEnabled());
    QTest::qWait(50);
    EXPECT_EQ(server.bodies().size(), 20u);

    fixture.reporter.answer = true;
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    ASSERT_TRUE(waitIdle(main));
    // The server goes on counting over all three clicks: 20 from the first, none from the refused
    // one, 21 from the last.
    EXPECT_EQ(server.bodies().size(), 41u);
    EXPECT_TRUE(fixture.reporter.reports.empty());
}

TEST_F(EmailSend, AClosedGatewayIsToldAndAskedAbout) {
    fixture.writeData("operator.dat",
                      "UMC=sms.umc.com.ua\r\nGone=gone.example\r\nNever=never.example\r\n"
                      "Later=later.example\r\n");
    // A domain is paired with a closing date or with the word closed, and a line beginning with a
    // semicolon is skipped. LATER.example has to match later.example, so case does not count. The
    // year 2999 keeps that gateway open whenever the test runs.
    fixture.writeData("gateways.dat",
                      "; where each entry comes from\r\ngone.example=2001-02-03\r\n"
                      "never.example=closed\r\nLATER.example=2999-12-31\r\n");
    ScriptedServer server(ScriptedServer::greeting220(), ScriptedServer::willing);
    TfmMain& main = start(server.address());
    setParts(main, 1);
    // The notice is written by the change of selection itself, so it can be read back without
    // serving events.
    auto choose = [&main](const char* name) {
        main.cbProvide->setCurrentIndex(main.cbProvide->findText(QString::fromUtf8(name)));
        return progress(main).toStdString();
    };
    EXPECT_EQ(progress(main), QString());
    EXPECT_EQ(choose("Gone"), "Шлюз оператора закрыт с 3 февр. 2001");
    EXPECT_EQ(choose("UMC"), "");
    EXPECT_EQ(choose("Never"), "Шлюз оператора закрыт");
    EXPECT_EQ(choose("Later"), "Шлюз оператора закроется 31 дек. 2999");

    // A gateway that is still open goes without a question.
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    ASSERT_TRUE(waitIdle(main));
    expectIdle(main, "Отправлено 1 из 1");
    EXPECT_TRUE(fixture.reporter.questions.empty());

    const std::string question =
        "Шлюз оператора закрыт: сообщение, скорее всего, не будет доставлено. Отправить всё "
        "равно?";
    choose("Gone");
    // The send through Later has already connected once, so the checks compare with this count and
    // not with zero.
    const int before = server.connections();
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    EXPECT_EQ(fixture.reporter.questions, std::vector<std::string>{question});
    EXPECT_EQ(main.sbSend->text(), kSend);
    EXPECT_EQ(progress(main).toStdString(), "Шлюз оператора закрыт с 3 февр. 2001");
    QTest::qWait(50);
    EXPECT_EQ(server.connections(), before);

    fixture.reporter.answer = true;
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    ASSERT_TRUE(waitIdle(main));
    expectIdle(main, "Отправлено 1 из 1");
    // The question comes again with each send: a No before does not settle it, and the Yes is the
    // second one asked.
    EXPECT_EQ(fixture.reporter.questions.size(), 2u);
    EXPECT_EQ(server.connections(), before + 1);
    EXPECT_TRUE(fixture.reporter.reports.empty());

    // A web gate does not go through the operator's gateway.
    choose("UMC");
    choose("Gone");
    main.setGate(TGate::gtKyivstar);
    main.LayoutForGate();
    EXPECT_EQ(progress(main), QString());
    main.setGate(TGate::gtEmail);
    main.LayoutForGate();
    EXPECT_EQ(progress(main).toStdString(), "Шлюз оператора закрыт с 3 февр. 2001");
}

}  // namespace
