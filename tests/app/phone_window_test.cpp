/*
 * Runs the main window against a phone server on the local machine and checks the HTTP requests,
 * the status panel, the tray messages and the journal. start() picks the phone gate, types the
 * address and the password and hands the window a clock held at zero. A send is over as soon as
 * the phone has answered; following the message goes on as a job that liveJobs() counts, and its
 * polls come due as the test moves the clock. Tests of the next start call fixture.start()
 * directly, so the new window works from what the earlier run left on disk and on the real clock.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <nlohmann/json.hpp>

#include "app/smsmain.h"
#include "journal/logic/journal.h"
#include "servers/capture_server.h"
#include "servers/phone_server.h"
#include "settings/options.h"
#include "settings/phone.h"
#include "support/phone_dialog.h"
#include "support/program_fixture.h"
#include "support/test_clock.h"
#include "ui/radio_group.h"
#include "ui/status_bar.h"

using namespace std::chrono_literals;

namespace {

// Every Cyrillic letter of Windows-1251, in the order of its bytes.
const QString kCyrillicLetters = QStringLiteral(
    "ЂЃѓЉЊЌЋЏђљњќћџЎўЈҐЁЄЇІіґёєјЅѕї"
    "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя");

// The program with the phone chosen in Options and its address typed in
// "Настройка телефона".
class PhoneWindow : public ::testing::Test {
protected:
    // The order matters: the program must run before its windows can be reached, and their
    // controls must exist before they are set.
    TfmMain& start() {
        fixture.start();
        TfmOptions& options = *fixture.program->fmOptions();
        options.ensureControls();
        // The item is given by position; the first test checks that it stands for TGate::gtPhone.
        options.rgGate->setItemIndex(3);
        options.SpeedButton1Click();
        TfmPhone& dialog = *phoneDialog(*fixture.program);
        dialog.ensureControls();
        dialog.edUrl->setText(
            QString::fromStdString("http://127.0.0.1:" + std::to_string(phone.port())));
        dialog.edPassword->setText(QStringLiteral("secret"));
        TfmMain& main = *fixture.program->fmMain();
        main.LayoutForGate();
        // Both limits are shorter than the 10 s for which the tests wait.
        main.setHttpLimits({2s, 5s});
        main.setSendClock(clock);
        return main;
    }
    // Sends what the editor holds, and waits for the send to be over.
    static void send(TfmMain& main, const QString& text) {
        // The wait ends with the phone's answer to the request, not with delivery. A failed ASSERT
        // leaves just this helper, and the test goes on.
        main.edTel->setText(QStringLiteral("+380501234567"));
        main.mmOutput->setPlainText(text);
        main.sbSendClick();
        ASSERT_TRUE(QTest::qWaitFor([&main] { return !main.sending(); }, 10000));
    }
    // Reads the journal file afresh on each call, so it can be used inside a polling condition and
    // also while the program is stopped.
    std::vector<journal::Entry> recorded() {
        return journal::Journal(fixture.dataFile("journal.sqlite"), {}).entries();
    }

    // The server hands out these states one a poll, so a message needs three polls to reach
    // Delivered. Declared before the fixture, it outlives the program that talks to it.
    PhoneServer phone{{"--states", "Pending,Sent,Delivered"}};
    ProgramFixture fixture;
    // No poll before the test lets the time go on.
    std::shared_ptr<TestClock> clock = [] {
        // Held at zero from the start, so the text about the accepted message stays in the panel
        // until a test moves the time.
        auto held = std::make_shared<TestClock>();
        held->holdAt(0ms);
        return held;
    }();
};

TEST_F(PhoneWindow, SendsEveryCyrillicLetterInUtf8AndShowsWhatThePhoneSaid) {
    ASSERT_TRUE(phone.running());
    TfmMain& main = start();
    EXPECT_EQ(main.gate(), TGate::gtPhone);
    // The number box and the editor; the phone picks the encoding itself.
    EXPECT_FALSE(main.rgKir->isVisibleTo(&main));
    // isVisibleTo() tells whether a control would show if the window did, so the layout can be
    // checked whether or not the window is on the screen.
    EXPECT_FALSE(main.cbProvide->isVisibleTo(&main));
    EXPECT_FALSE(main.edSabject->isVisibleTo(&main));
    EXPECT_TRUE(main.edTel->isVisibleTo(&main));
    EXPECT_TRUE(main.mmOutput->isVisibleTo(&main));

    // Typed with spaces and dashes; the request further down must carry the bare digits after the
    // plus.
    main.edTel->setText(QStringLiteral("+380 50 123-45-67"));
    // Typed as the user types it, every character kept.
    main.mmOutput->insertPlainText(kCyrillicLetters + QStringLiteral(" ✓ 😀"));
    // The tick and the emoji are not in Windows-1251, so this fails if the editor passes its text
    // through that code page.
    ASSERT_EQ(main.mmOutput->toPlainText(), kCyrillicLetters + QStringLiteral(" ✓ 😀"));
    // 99 UTF-16 units, the emoji two of them: UCS-2, two SMS of 67.
    EXPECT_EQ(main.sbrStatus->panelText(0), QStringLiteral("Символов: 99"));
    // The letters are 30 + 64 = 94; two spaces, the tick and the two units of the emoji make 99.
    // That is over the 70 units of a single UCS-2 SMS, so it is split into 67 and 32.
    EXPECT_EQ(main.sbrStatus->panelText(1), QStringLiteral("SMS-Сообщений: 2"));

    // Pressed twice quickly: one request.
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    // The wait covers whatever the second click may have begun, so the count of requests below is
    // final.
    ASSERT_TRUE(QTest::qWaitFor([&main] { return !main.sending(); }, 10000));
    EXPECT_EQ(main.sbrStatus->panelText(2), QStringLiteral("Телефон принял SMS: ожидает отправки"));
    EXPECT_TRUE(fixture.reporter.reports.empty());
    const auto requests = phone.requests();
    ASSERT_EQ(requests.size(), 1u);
    // The body starts after the empty line that ends the headers; the 4 steps over its two line
    // breaks.
    auto body = nlohmann::json::parse(requests[0].substr(requests[0].find("\r\n\r\n") + 4));
    EXPECT_EQ(body["message"], (kCyrillicLetters + QStringLiteral(" ✓ 😀")).toStdString());
    // The numbers are an array even for a single recipient.
    EXPECT_EQ(body["phoneNumbers"], nlohmann::json::array({"+380501234567"}));
}

TEST_F(PhoneWindow, TheStatesShowWhileNoNewerSendWritesAndTheLastComesToTheTray) {
    TfmMain& main = start();
    std::vector<QString> trayed;
    // Takes the place of the real tray and keeps title and text as one string, so the order of the
    // messages can be compared too.
    main.setTrayMessage([&trayed](const QString& title, const QString& text) {
        trayed.push_back(title + ": " + text);
    });
    send(main, QStringLiteral("one"));
    // Send is free at once; the panel follows the message.
    clock->holdAt(5s);
    // At five seconds one poll has come due, and the first state handed out is Pending. The clock
    // is held there, so the text stays long enough to be seen.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return main.sbrStatus->panelText(2) == QStringLiteral("В очереди телефона"); },
        10000));
    EXPECT_EQ(main.liveJobs(), 1u);

    // A newer send takes the panel: the first one's states no longer show.
    send(main, QStringLiteral("two"));
    // The first message is still followed after it has lost the panel, which is why two messages
    // reach the tray at the end.
    EXPECT_EQ(main.liveJobs(), 2u);
    EXPECT_EQ(main.sbrStatus->panelText(2), QStringLiteral("Телефон принял SMS: ожидает отправки"));
    // Hidden in the tray, the last word comes there.
    main.TrayModeOn();
    main.hide();
    // From here both jobs can poll on to their final state.
    clock->release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.liveJobs() == 0; }, 10000));
    // Lets the window handle what is still queued for it when the last job ends, before the
    // results are read.
    QCoreApplication::processEvents();
    // One message for each send and none for the states in between, though the first send had lost
    // the panel.
    EXPECT_EQ(trayed, (std::vector<QString>{QStringLiteral("SMS: Доставлено"),
                                            QStringLiteral("SMS: Доставлено")}));
    EXPECT_EQ(main.sbrStatus->panelText(2), QStringLiteral("Доставлено"));
    EXPECT_TRUE(fixture.reporter.reports.empty());
}

TEST_F(PhoneWindow, TheJournalKeepsTheStatesAndTheNextStartAsksForTheOpenOnes) {
    TfmMain& main = start();
    send(main, QStringLiteral("one"));
    clock->holdAt(5s);
    // The check for an empty journal comes first, because the record may not be written yet and
    // [0] would then have nothing to refer to.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !recorded().empty() && recorded()[0].deliveryState == "Pending"; }, 10000));
    EXPECT_EQ(recorded()[0].messageId, "msg-1");
    // Closed while the phone still has it queued: nothing more is said or kept.
    main.close();
    // Stopped before the journal is read again, so no late write can change what is compared.
    fixture.stop();
    ASSERT_EQ(recorded().size(), 1u);
    EXPECT_EQ(recorded()[0].deliveryState, "Pending");
    EXPECT_TRUE(fixture.reporter.reports.empty());
    // The number of requests so far is also the index of the next one, and is used as such after
    // the restart.
    const std::size_t asked = phone.requests().size();
    // Among many messages of the day whose state was final.
    sqlite3* db = nullptr;
    // The rows are put in directly while the program is stopped, so the next start meets them as
    // part of its journal.
    ASSERT_EQ(sqlite3_open(fixture.dataFile("journal.sqlite").c_str(), &db), SQLITE_OK);
    // The recursive query counts from 1 to 3000 and gives each row the present time, an id from m1
    // to m3000 and a final state. The one open record is older than them all and must still be
    // found.
    ASSERT_EQ(sqlite3_exec(db,
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < 3000) INSERT INTO sends(time_utc, number, name, gate, "
                           "operator, subject, text, result, message_id, delivery_state) SELECT "
                           "strftime('%s', 'now'), '+380501234567', '', 'phone', '', '', 'x', "
                           "'отправлено', 'm' || i, 'Delivered' FROM n",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    // The next start asks at once, and follows it on the real clock.
    fixture.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return phone.requests().size() > asked; }, 10000));
    // The first request must be for the open message; an id such as m1 here would mean that a
    // finished one was asked about.
    EXPECT_TRUE(phone.requests()[asked].starts_with("GET /message/msg-1 HTTP/1.1\r\n"));
    // The server goes on where the first run stopped: Pending was used up there, so this poll gets
    // Sent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorded()[0].deliveryState == "Sent"; }, 10000));
    EXPECT_EQ(fixture.program->fmMain()->sbrStatus->panelText(2),
              QStringLiteral("Отправлено телефоном"));
    // Sent is not a final state, so the message is still being followed.
    EXPECT_EQ(fixture.program->fmMain()->liveJobs(), 1u);
    fixture.stop();
}

// Five numbers go to the phone in one request; the one it refuses is the
// only one not confirmed, and each of the others' records follows its own state.
TEST_F(PhoneWindow, FiveNumbersGoInOneRequestTheRefusedOneAloneIsReported) {
    PhoneServer refusing{{"--refuse", "+380500000003", "--states", "Pending,Sent,Delivered"}};
    ASSERT_TRUE(refusing.running());
    TfmMain& main = start();
    // The address is typed over after start(), in time for the send, which reads it from the
    // dialog.
    phoneDialog(*fixture.program)
        ->edUrl->setText(
            QString::fromStdString("http://127.0.0.1:" + std::to_string(refusing.port())));
    std::vector<QString> trayed;
    main.setTrayMessage([&trayed](const QString& title, const QString& text) {
        trayed.push_back(title + ": " + text);
    });
    // Commas and semicolons are mixed, with spaces before, after or not at all, and each must
    // still part two numbers.
    main.edTel->setText(
        QStringLiteral("+380500000001, +380500000002; +380500000003,+380500000004 ;+380500000005"));
    main.mmOutput->setPlainText(QStringLiteral("Собрание в 18:00"));
    main.sbSendClick();
    // Waits for the question and not for sending() to turn false, because the question is what
    // follows the refusal of one number.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fixture.reporter.questions.empty(); }, 10000));
    EXPECT_FALSE(main.sending());
    ASSERT_EQ(refusing.requests().size(), 1u);
    const std::string request = refusing.requests()[0];
    EXPECT_TRUE(request.starts_with("POST /message HTTP/1.1\r\n"));
    EXPECT_EQ(nlohmann::json::parse(request.substr(request.find("\r\n\r\n") + 4))["phoneNumbers"],
              nlohmann::json::array({"+380500000001", "+380500000002", "+380500000003",
                                     "+380500000004", "+380500000005"}));
    // The answer is left as it was, so nothing more is sent and the count of requests below stays
    // that of one message.
    EXPECT_EQ(fixture.reporter.questions,
              std::vector<std::string>{"Сообщение получили 4 из 5; не получили: +380500000003. "
                                       "Дослать не получившим?"});
    EXPECT_TRUE(fixture.reporter.reports.empty());

    // Followed by one poll a round; the panel, then the tray, tell the tally.
    main.TrayModeOn();
    main.hide();
    clock->release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.liveJobs() == 0; }, 10000));
    QCoreApplication::processEvents();
    // One POST and three polls, for Pending, Sent and Delivered. A poll for each of the four
    // accepted numbers would have made it 13.
    EXPECT_EQ(refusing.requests().size(), 4u);
    EXPECT_EQ(main.sbrStatus->panelText(2), QStringLiteral("Доставлено (4 из 5)"));
    EXPECT_EQ(trayed, std::vector<QString>{QStringLiteral("SMS: Доставлено (4 из 5)")});
    const auto entries = recorded();
    ASSERT_EQ(entries.size(), 5u);
    for (const auto& entry : entries) {
        // The records of one send share a batch, the refused number's included.
        EXPECT_EQ(entry.batch, entries[0].batch);
        if (entry.number == "+380500000003") {
            EXPECT_EQ(entry.result, journal::failedResult("Не доставлено: invalid phone number"));
            // The refused number gets no id, although the phone accepted the message for the
            // others, so there is nothing to follow for it.
            EXPECT_EQ(entry.messageId, "");
            EXPECT_EQ(entry.deliveryState, "");
        } else {
            EXPECT_EQ(entry.result, journal::kSent) << entry.number;
            // One request makes one message, so the four records carry the same id and differ by
            // number.
            EXPECT_EQ(entry.messageId, "msg-1") << entry.number;
            EXPECT_EQ(entry.deliveryState, "Delivered") << entry.number;
        }
    }
    // Nothing is left for the next start: four records have a final state and the fifth has no
    // message id.
    EXPECT_TRUE(journal::Journal(fixture.dataFile("journal.sqlite"), {}).openFollowUps(0).empty());
}

TEST_F(PhoneWindow, SendingTheRestOfTheFiveGoesToTheRefusedOneAlone) {
    PhoneServer refusing{{"--refuse", "+380500000003"}};
    TfmMain& main = start();
    phoneDialog(*fixture.program)
        ->edUrl->setText(
            QString::fromStdString("http://127.0.0.1:" + std::to_string(refusing.port())));
    // "Дослать не получившим", the phone mended meanwhile.
    fixture.reporter.answer = true;
    // Runs while the question is open, so the address is already changed when the yes starts the
    // second send.
    fixture.reporter.whileAsked = [&] {
        phoneDialog(*fixture.program)
            ->edUrl->setText(
                QString::fromStdString("http://127.0.0.1:" + std::to_string(phone.port())));
    };
    main.mmOutput->setPlainText(QStringLiteral("Собрание"));
    main.edTel->setText(
        QStringLiteral("+380500000001;+380500000002;+380500000003;+380500000004;+380500000005"));
    main.sbSendClick();
    // The first send ends in a question and not in a report, so the first report to appear is that
    // of the rest.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fixture.reporter.reports.empty(); }, 10000));
    // The tally is of the second send alone: one recipient and not five.
    EXPECT_EQ(fixture.reporter.reports[0].text, "Сообщение получили все получатели: 1");
    const auto requests = phone.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(
        nlohmann::json::parse(requests[0].substr(requests[0].find("\r\n\r\n") + 4))["phoneNumbers"],
        nlohmann::json::array({"+380500000003"}));
    const auto entries = recorded();
    // The five records of the first send stay, and the repeated one adds a sixth.
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries.back().number, "+380500000003");
    EXPECT_EQ(entries.back().result, journal::kSent);
    // The same id as in the other tests, because this is the first message that this server has
    // received.
    EXPECT_EQ(entries.back().messageId, "msg-1");
    EXPECT_NE(entries.back().follows, 0);
}

// The records that one message went to are followed at the next start by
// one poll for them all, each keeping its own state.
TEST_F(PhoneWindow, TheNextStartFollowsASendToSeveralByOnePoll) {
    TfmMain& main = start();
    main.edTel->setText(QStringLiteral("+380500000001; +380500000002; +380500000003"));
    main.mmOutput->setPlainText(QStringLiteral("one"));
    main.sbSendClick();
    clock->holdAt(5s);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The size is tested first, since all_of is true for an empty journal and the wait
            // would end at once.
            const auto entries = recorded();
            return entries.size() == 3u &&
                   std::all_of(entries.begin(), entries.end(),
                               [](const auto& e) { return e.deliveryState == "Pending"; });
        },
        10000));
    main.close();
    fixture.stop();
    // The three records are open on disk, which is what the next start has to go by.
    ASSERT_EQ(journal::Journal(fixture.dataFile("journal.sqlite"), {}).openFollowUps(0).size(), 3u);
    const std::size_t asked = phone.requests().size();
    // One POST and one poll for three recipients.
    EXPECT_EQ(asked, 2u);

    fixture.start();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // No test of the size is needed here, as the three records were found before the
            // restart.
            const auto entries = recorded();
            return std::all_of(entries.begin(), entries.end(),
                               [](const auto& e) { return e.deliveryState == "Sent"; });
        },
        10000));
    TfmMain& again = *fixture.program->fmMain();
    EXPECT_EQ(again.liveJobs(), 1u);
    const auto requests = phone.requests();
    // One more request for three open records. With a poll for each it would be asked + 3.
    ASSERT_EQ(requests.size(), asked + 1);
    EXPECT_TRUE(requests[asked].starts_with("GET /message/msg-1 HTTP/1.1\r\n"));
    // The journal can have the state before the window has shown it, so pending events are handled
    // before the panel is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(again.sbrStatus->panelText(2), QStringLiteral("Отправлено телефоном (3 из 3)"));
    fixture.stop();
}

// The phone's words as it wrote them: no markup in the panel, the tray or the box.
TEST_F(PhoneWindow, WhatThePhoneSaysShowsAsPlainText) {
    const std::string markup = "<b>x</b><img src=x>";
    // Builds a raw reply with the length counted in bytes of the dumped text.
    auto json = [](int status, const nlohmann::json& body) {
        const std::string text = body.dump();
        return CaptureServer::reply("HTTP/1.1 " + std::to_string(status) +
                                    " X\r\nContent-Length: " + std::to_string(text.size()) +
                                    "\r\n\r\n" + text);
    };
    CaptureServer device;
    // The replies are used up in order: the accepted POST, the one poll and the second POST.
    // Failed is a final state, so no further poll takes the reply meant for the second send.
    device.script(
        {json(202, {{"id", "m1"}, {"state", "Pending"}}),
         json(200, {{"id", "m1"},
                    {"state", "Failed"},
                    {"recipients", {{{"phoneNumber", "+380501234567"}, {"error", markup}}}}}),
         json(400, {{"message", markup}})});
    TfmMain& main = start();
    phoneDialog(*fixture.program)
        ->edUrl->setText(QString::fromStdString("http://" + device.address()));
    std::vector<QString> trayed;
    main.setTrayMessage([&trayed](const QString& title, const QString& text) {
        trayed.push_back(title + ": " + text);
    });
    send(main, QStringLiteral("one"));
    main.TrayModeOn();
    main.hide();
    clock->release();
    // Must come before the second send: were the first message still followed, its poll could take
    // the last reply.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.liveJobs() == 0; }, 10000));
    QCoreApplication::processEvents();
    const QString failed = QString::fromStdString("Не доставлено: " + markup);
    EXPECT_EQ(main.sbrStatus->panelText(2), failed);
    // The tray gets the text escaped, <b> as &lt;b&gt;, while the panel above has it as the phone
    // wrote it.
    EXPECT_EQ(trayed, (std::vector<QString>{QStringLiteral("SMS: ") + failed.toHtmlEscaped()}));
    // The journal keeps the phone's own words, without escaping and without the wording added for
    // the panel.
    EXPECT_EQ(recorded()[0].deliveryError, markup);

    send(main, QStringLiteral("two"));
    // The first failure came by a poll and opened no box, so the refused request gives the first
    // report.
    ASSERT_EQ(fixture.reporter.reports.size(), 1u);
    EXPECT_EQ(fixture.reporter.reports[0].text, "Телефон ответил ошибкой 400: " + markup);
}

TEST_F(PhoneWindow, WithoutAnAddressSendRefusesAndAsksForIt) {
    TfmMain& main = start();
    // Cleared after start(), which types an address, so the send finds the field empty.
    phoneDialog(*fixture.program)->edUrl->clear();
    main.edTel->setText(QStringLiteral("0501234567"));
    main.mmOutput->setPlainText(QStringLiteral("привет"));
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    // Checked right after the click without a wait, since the refusal comes before any work is
    // begun.
    EXPECT_FALSE(main.sending());
    ASSERT_EQ(fixture.reporter.reports.size(), 1u);
    EXPECT_EQ(fixture.reporter.reports[0].text,
              "Не указан адрес телефона. Укажите его в окне «Настройка телефона» (кнопка "
              "«настройка телефона» в настройках)");
    // The server is up and would have counted a request, so an empty list shows that none was
    // sent.
    EXPECT_TRUE(phone.requests().empty());
}

}  // namespace
