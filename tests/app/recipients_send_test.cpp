/*
 * Drives the main window through sends to several recipients by the e-mail gate, with test mail
 * servers at the other end. A test creates its server first, since the fixture's start takes the
 * server's address, then fills the number box and clicks Send. The outcome is checked from three
 * sides: what the server received, which questions and reports the fixture's reporter caught, and
 * which records the journal file holds. A send runs on after the click, so a test waits for the
 * button to go idle and for the outcome to be told before it looks at any of them.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "app/smsmain.h"
#include "journal/logic/journal.h"
#include "servers/held_body.h"
#include "servers/mail_sink.h"
#include "servers/scripted_server.h"
#include "settings/options.h"
#include "support/email_send.h"
#include "support/program_fixture.h"
#include "ui/status_bar.h"
#include "ui/win_text.h"

namespace {

const QString kSend = QStringLiteral("Отправить");
// Commas, semicolons and spaces on either side of them are mixed on purpose: each test using this
// list also checks that it splits into five clean numbers.
const QString kFive = QStringLiteral("0500000001, 0500000002; 0500000003,0500000004 ;0500000005");

std::string address(int recipient) {
    return "050000000" + std::to_string(recipient) + "@sms.umc.com.ua";
}

// One message to several numbers through the e-mail gate, as the window sends it.
class RecipientsSend : public ::testing::Test {
protected:
    TfmMain& start(const std::string& host) {
        TfmMain& main = startEmailSend(fixture, QString());
        fixture.program->fmOptions()->cbHost->setEditText(QString::fromStdString(host));
        // 294 letters make two parts for each recipient, which is where the 10 SMS for five
        // recipients come from.
        setEditorText(main.mmOutput, std::string(147 * 2, 'm'));
        return main;
    }
    // The button's caption tells the state. It reads the same before a send begins, so this is
    // called only after the click.
    static bool waitIdle(TfmMain& main) {
        return QTest::qWaitFor([&main] { return main.sbSend->text() == kSend; }, 10000);
    }
    // The outcome is told once the send's reports have returned.
    bool waitTold() {
        return QTest::qWaitFor(
            [this] {
                // Either outcome counts. Neither list is emptied here, so one left from an earlier
                // step would end the wait at once.
                return !fixture.reporter.questions.empty() || !fixture.reporter.reports.empty();
            },
            5000);
    }
    // Opens the journal file anew, so the tests see what was stored and not what the window holds
    // in memory.
    std::vector<journal::Entry> recorded() {
        return journal::Journal(fixture.dataFile("journal.sqlite"), {}).entries();
    }
    ProgramFixture fixture;
};

TEST_F(RecipientsSend, FiveNumbersOneRefusedByTheServerThenSentTheRest) {
    MailSink sink({QStringLiteral("--refuse-rcpt"), QString::fromStdString(address(3))});
    ASSERT_TRUE(sink.running());
    TfmMain& main = start(sink.address());
    main.edTel->setText(kFive);
    EXPECT_EQ(main.sbrStatus->panelText(1), QStringLiteral("5 получателей, 10 SMS"));
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    ASSERT_TRUE(waitIdle(main));
    ASSERT_TRUE(waitTold());
    // The panel counts places in the list, not successes: it ends at 5 of 5 although the third was
    // refused.
    EXPECT_EQ(main.sbrStatus->panelText(2).toStdString(), "Получатель 5 из 5, отправлено 2 из 2");

    // Every other recipient got both parts, in order, over one session; no
    // box for the failure.
    std::vector<std::string> to;
    const auto mails = sink.mails();
    for (const auto& mail : mails) {
        ASSERT_EQ(mail.recipients.size(), 1u);
        to.push_back(mail.recipients.front());
        // One session for all the mails shows that the refusal of the third did not make the
        // window connect again.
        EXPECT_EQ(mail.session, mails.front().session);
    }
    EXPECT_EQ(to, (std::vector<std::string>{address(1), address(1), address(2), address(2),
                                            address(4), address(4), address(5), address(5)}));
    EXPECT_TRUE(fixture.reporter.reports.empty());
    ASSERT_EQ(fixture.reporter.questions.size(), 1u);
    EXPECT_EQ(fixture.reporter.questions[0],
              "Сообщение получили 4 из 5; не получили: 0500000003. Дослать не получившим?");
    EXPECT_FALSE(fixture.reporter.defaults[0]);

    // One record a recipient, all of one send; only the third is not sent.
    std::vector<journal::Entry> entries = recorded();
    // Five and not six: the question was not answered with yes, so no record of a second send was
    // added.
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_NE(entries[0].batch, 0);
    int sent = 0;
    for (const auto& entry : entries) {
        EXPECT_EQ(entry.batch, entries[0].batch);
        if (entry.number == "0500000003") {
            EXPECT_NE(entry.result, journal::kSent);
        } else {
            EXPECT_EQ(entry.result, journal::kSent) << entry.number;
            ++sent;
        }
    }
    EXPECT_EQ(sent, 4);

    // The numbers are remembered one by one: the box offers the first.
    main.edTel->clear();
    main.edTel->setFocus();
    QTest::keyClick(main.edTel, '0');
    EXPECT_EQ(main.edTel->text(), QStringLiteral("0500000001"));
}

TEST_F(RecipientsSend, SendingTheRestGoesToTheThirdAlone) {
    MailSink refusing({QStringLiteral("--refuse-rcpt"), QString::fromStdString(address(3))});
    MailSink sink;
    TfmMain& main = start(refusing.address());
    main.edTel->setText(kFive);
    // "Дослать не получившим", the mail server mended meanwhile.
    fixture.reporter.answer = true;
    // Called while the question is up: the first send is over by then, and the rest reads the new
    // host when it starts.
    fixture.reporter.whileAsked = [&] {
        fixture.program->fmOptions()->cbHost->setEditText(QString::fromStdString(sink.address()));
    };
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    // The report is waited for before the button, which can already look idle between the first
    // send and the rest.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fixture.reporter.reports.empty(); }, 10000));
    ASSERT_TRUE(waitIdle(main));
    EXPECT_EQ(fixture.reporter.questions.size(), 1u);
    // The count is of the rest alone, one recipient, not of the five in the box.
    EXPECT_EQ(fixture.reporter.reports[0].text, "Сообщение получили все получатели: 1");
    const auto mails = sink.mails();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0].recipients, std::vector<std::string>{address(3)});
    EXPECT_EQ(mails[1].recipients, std::vector<std::string>{address(3)});

    // The rest is a record that follows the third's: its rest is not offered again.
    std::vector<journal::Entry> entries = recorded();
    ASSERT_EQ(entries.size(), 6u);
    // Two records carry this number. The one of the first send follows nothing, and the one of the
    // rest points back to it.
    const auto third = std::find_if(entries.begin(), entries.end(), [](const auto& e) {
        return e.number == "0500000003" && e.follows == 0;
    });
    const auto rest =
        std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.follows != 0; });
    ASSERT_NE(third, entries.end());
    ASSERT_NE(rest, entries.end());
    EXPECT_EQ(rest->follows, third->id);
    EXPECT_EQ(rest->number, "0500000003");
    EXPECT_EQ(rest->result, journal::kSent);
    // A send to one recipient is no group.
    EXPECT_EQ(rest->batch, 0);
    EXPECT_NE(third->batch, 0);
    std::string refusal;
    journal::Journal kept(fixture.dataFile("journal.sqlite"), {});
    EXPECT_FALSE(journal::restRecord(kept, third->id, refusal));
}

// Stop lets the part in hand finish; the recipients not reached are left for the rest.
TEST_F(RecipientsSend, StopDuringRecipientTwo) {
    // Holds the second body. With a message of one part, that is the body for recipient two.
    HeldBody held{2, {}, {}};
    ScriptedServer server(ScriptedServer::greeting220(), held.script());
    TfmMain& main = start(server.address());
    setEditorText(main.mmOutput, "short");
    main.edTel->setText(kFive);
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    // The stop must come while recipient two is in hand: a click before the body arrives could end
    // the send after the first.
    ASSERT_TRUE(QTest::qWaitFor([&held] { return held.arrived.isOpen(); }, 5000));
    // The same button stops a running send. The body is released only after this click, so the
    // part finishes with the stop already asked for.
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    held.release.open();
    ASSERT_TRUE(waitIdle(main));
    ASSERT_TRUE(waitTold());
    EXPECT_EQ(server.bodies().size(), 2u);
    EXPECT_EQ(server.commands().back(), "QUIT");
    ASSERT_EQ(fixture.reporter.questions.size(), 1u);
    // Recipient two counts as reached, since its part was let finish: 2 of 5, with three left
    // over.
    EXPECT_EQ(fixture.reporter.questions[0],
              "Сообщение получили 2 из 5; не получили: 0500000003, 0500000004, 0500000005. "
              "Дослать не получившим?");
    int sent = 0;
    for (const auto& entry : recorded()) {
        // Counts the sent records only, so the check holds whether or not the recipients not
        // reached have records of their own.
        sent += entry.result == journal::kSent;
    }
    EXPECT_EQ(sent, 2);
}

// More than 50 recipients are asked about once, No by default.
TEST_F(RecipientsSend, ALargeSendIsAskedAboutOnce) {
    MailSink sink;
    TfmMain& main = start(sink.address());
    setEditorText(main.mmOutput, "short");
    QString box;
    // 51 is the least number that brings the question. Padding to two digits gives 0500000100 to
    // 0500000150, and the separator after the last number adds no empty item.
    for (int i = 0; i < 51; ++i) {
        box += QStringLiteral("05000001%1;").arg(i, 2, 10, QLatin1Char('0'));
    }
    main.edTel->setText(box);
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    // Checked with no wait: the question is asked and answered within the click, and no send has
    // begun.
    EXPECT_EQ(main.sbSend->text(), kSend);
    ASSERT_EQ(fixture.reporter.questions.size(), 1u);
    EXPECT_EQ(fixture.reporter.questions[0],
              "Сообщение уйдёт 51 получателям, всего 51 SMS. Отправить?");
    EXPECT_FALSE(fixture.reporter.defaults[0]);
    EXPECT_TRUE(sink.mails().empty());
}

TEST_F(RecipientsSend, NothingGoesOutWhileAnItemIsEmptyOrANumberRefused) {
    MailSink sink;
    TfmMain& main = start(sink.address());
    // Each box with the beginning of its report. In the first, nothing stands between the two
    // commas, so place 2 is named; in the second, the x spoils the middle number.
    const std::pair<QString, std::string> cases[] = {
        {QStringLiteral("0500000001,,0500000002"),
         "В поле номера между разделителями нет номера (место 2); уберите лишний разделитель"},
        {QStringLiteral("0500000001, 050x0002, 0500000003"), "Номер 050x0002: "},
    };
    for (const auto& [box, message] : cases) {
        SCOPED_TRACE(box.toStdString());
        // Each round expects exactly one report, so the one before must be gone.
        fixture.reporter.reports.clear();
        main.edTel->setText(box);
        QTest::mouseClick(main.sbSend, Qt::LeftButton);
        EXPECT_EQ(main.sbSend->text(), kSend);
        ASSERT_EQ(fixture.reporter.reports.size(), 1u);
        // Only the beginning is compared, as the reason after the number is left open here.
        EXPECT_EQ(fixture.reporter.reports[0].text.substr(0, message.size()), message);
    }
    // The good numbers in both boxes got nothing either: the whole list is checked before the
    // first mail goes.
    EXPECT_TRUE(sink.mails().empty());
}

}  // namespace
