/*
 * Drives the main window against a simulated modem, from the typed numbers to the journal records
 * and their delivery states. start() brings the program up, picks the modem gate and types the
 * simulator's port; a test may then put another simulator's port in its place before it sends. The
 * program writes to its journal file, and the tests read the same file through a Journal of their
 * own, so they see what was kept and not what the window holds. Time for the send stands still
 * until a test releases the clock. Sending and waiting for reports are separate stages: a send is
 * over before its reports come.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "app/smsmain.h"
#include "gates/logic/gate_table.h"
#include "journal/logic/journal.h"
#include "servers/modem_simulator.h"
#include "settings/modem.h"
#include "settings/options.h"
#include "support/program_fixture.h"
#include "support/test_clock.h"
#include "ui/radio_group.h"
#include "ui/status_bar.h"

using namespace std::chrono_literals;

namespace {

// The program with the modem chosen in Options and its port typed in
// "Настройка модема"; the wait for reports never ends by itself.
class ModemWindow : public ::testing::Test {
protected:
    // The program has to be started first, since the option and gate windows are reached through
    // fixture.program, and ensureControls() comes before any of their controls is touched.
    TfmMain& start() {
        fixture.start();
        TfmOptions& options = *fixture.program->fmOptions();
        options.ensureControls();
        // The row is looked up by name, so the test keeps choosing the modem if the gate table
        // gets another order or more rows.
        options.rgGate->setItemIndex(gates::rowNamed(gates::gateTable(), "modem")->storedIndex);
        options.SpeedButton1Click();
        auto& dialog = static_cast<TfmModem&>(*fixture.program->gateDialog("modem"));
        dialog.ensureControls();
        dialog.cbPort->setEditText(QString::fromStdString(modem.path()));
        TfmMain& main = *fixture.program->fmMain();
        main.LayoutForGate();
        main.setSendClock(clock);
        return main;
    }
    // Returns once sending() is false, which does not mean that a report has come. A failed ASSERT
    // leaves this helper alone; the calling test goes on.
    static void send(TfmMain& main, const QString& text) {
        main.edTel->setText(QStringLiteral("+380501234567"));
        main.mmOutput->setPlainText(text);
        main.sbSendClick();
        ASSERT_TRUE(QTest::qWaitFor([&main] { return !main.sending(); }, 10000));
    }
    // Works after start() too, because the send takes the port that stands in the dialog when it
    // begins.
    void usePort(const std::string& path) {
        auto& dialog = static_cast<TfmModem&>(*fixture.program->gateDialog("modem"));
        dialog.cbPort->setEditText(QString::fromStdString(path));
    }
    // Opens the file anew on each call, so a polling test sees records written since the last
    // look.
    std::vector<journal::Entry> recorded() {
        return journal::Journal(fixture.dataFile("journal.sqlite"), {}).entries();
    }
    // Gives the first match or null. The pointer leads into the caller's vector, which must
    // outlive it. With two records for one number, the earlier one is returned.
    static const journal::Entry* of(const std::vector<journal::Entry>& entries,
                                    const std::string& number) {
        for (const auto& entry : entries) {
            if (entry.number == number) {
                return &entry;
            }
        }
        return nullptr;
    }

    // Declared before the fixture and so destroyed after it: the port outlives the program that
    // has it open.
    ModemSimulator modem{ModemSimulator::willing(), false};
    ProgramFixture fixture;
    std::shared_ptr<TestClock> clock = [] {
        auto held = std::make_shared<TestClock>();
        held->holdAt(0ms);
        return held;
    }();
};

TEST_F(ModemWindow, ANewSendTakesThePortFromTheWaitForReports) {
    TfmMain& main = start();
    send(main, QStringLiteral("первое"));
    ASSERT_TRUE(modem.waitForReceived(10));
    // Send is free again while the reports are awaited on the port.
    EXPECT_TRUE(main.sbrStatus->panelText(2).startsWith(QStringLiteral("SMS отправлено.")))
        << main.sbrStatus->panelText(2).toStdString();
    send(main, QStringLiteral("второе"));
    // Two PDUs show that the second message reached the port although no report for the first had
    // come to end the wait.
    EXPECT_TRUE(QTest::qWaitFor([this] { return modem.pdus().size() == 2; }, 10000));
    EXPECT_TRUE(fixture.reporter.reports.empty());
}

// A modem that refuses the second number once, and whose reports of the
// others come after the send is over, the third's first.
TEST_F(ModemWindow, ThreeNumbersTheRefusedOneAloneIsLeftForTheRest) {
    // Lives outside the responder, which holds it by reference, and is declared first so that it
    // outlives the simulator.
    bool refused = false;
    ModemSimulator refusing(
        [willing = ModemSimulator::willing(10), &refused](const std::string& line,
                                                          const auto* pdu) mutable {
            // A PDU carries the number with the digits of each pair swapped: 380500000002 is 38 05
            // 00 00 00 02 and becomes 835000000020. std::exchange gives the old value and sets the
            // flag, so the first try is refused and the later one passes.
            if (pdu && pdu->text.find("835000000020") != std::string::npos &&
                !std::exchange(refused, true)) {
                // Returning before willing() is called leaves its numbering alone: the first
                // number gets reference 10, the third gets 11.
                return ModemSimulator::Step{"", {"+CMS ERROR: 1"}};
            }
            ModemSimulator::Step step = willing(line, pdu);
            // Both reports hang on the answer to the third number, the last PDU of the first send,
            // with reference 11 ahead of 10. Matching by order of arrival would mix the two up.
            if (pdu && pdu->text.find("835000000030") != std::string::npos) {
                step.after = {
                    {100ms, {"+CDS: 25", ModemSimulator::deliveredReport(11, "380500000003")}},
                    {300ms, {"+CDS: 25", ModemSimulator::deliveredReport(10, "380500000001")}}};
            }
            return step;
        },
        false);
    TfmMain& main = start();
    usePort(refusing.path());
    clock->release();
    // The vector is kept in a local, since the entry found points into it.
    auto delivered = [this](const char* number) {
        const auto entries = recorded();
        const journal::Entry* entry = of(entries, number);
        return entry && entry->deliveryState == "Delivered";
    };
    // "Дослать не получившим" once the reports have come, the number mended meanwhile.
    fixture.reporter.answer = true;
    // Runs while the question is open. qWaitFor keeps the event loop turning, so the reports can
    // be taken in before the yes starts the second send.
    fixture.reporter.whileAsked = [&] {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return delivered("+380500000001") && delivered("+380500000003"); }, 10000));
    };
    main.edTel->setText(QStringLiteral("+380500000001; +380500000002; +380500000003"));
    main.mmOutput->setPlainText(QStringLiteral("hi"));
    main.sbSendClick();
    // Three PDUs of the first send, the refused one among them, and one of the rest.
    ASSERT_TRUE(QTest::qWaitFor([&] { return refusing.pdus().size() == 4; }, 10000));
    EXPECT_EQ(fixture.reporter.questions,
              std::vector<std::string>{"Сообщение получили 2 из 3; не получили: +380500000002. "
                                       "Дослать не получившим?"});
    EXPECT_NE(refusing.pdus()[3].find("835000000020"), std::string::npos);
    // The modem may have the fourth PDU before its record is in the journal, hence a second wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorded().size() == 4; }, 10000));
    const auto entries = recorded();
    for (const char* number : {"+380500000001", "+380500000003"}) {
        const journal::Entry* entry = of(entries, number);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->result, journal::kSent);
        // The id joins the modem's reference and the number, as in 10@+380500000001. One side is
        // made a std::string so that text is compared and not pointers.
        EXPECT_EQ(entry->messageId,
                  std::string(number == std::string("+380500000001") ? "10" : "11") + "@" + number);
        EXPECT_EQ(entry->deliveryState, "Delivered");
    }
    // This is the refused record, as of() takes the first match; the later one for the same number
    // is read from the back.
    const journal::Entry& refusedOne = *of(entries, "+380500000002");
    EXPECT_EQ(refusedOne.result,
              journal::failedResult("Модем не отправил часть 1: номер не существует (модем "
                                    "ответил +CMS ERROR: 1)"));
    EXPECT_EQ(refusedOne.deliveryState, "");
    EXPECT_EQ(entries.back().number, "+380500000002");
    EXPECT_EQ(entries.back().result, journal::kSent);
    EXPECT_NE(entries.back().follows, 0);
}

// The records of a send to three whose reports had not come: the next start
// reads what the modem kept once for them all.
TEST_F(ModemWindow, TheNextStartReadsTheKeptReportsOfASendOnce) {
    ModemSimulator keeping(
        [willing = ModemSimulator::willing(10)](const std::string& line, const auto* pdu) mutable {
            // Answers the choice of the status report store with two reports held out of twenty
            // places, in each of the three fields.
            if (!pdu && line == "AT+CPMS=\"SR\"") {
                return ModemSimulator::Step{"", {"+CPMS: 2,20,2,20,2,20", "OK"}};
            }
            // The three messages get references 10, 11 and 12. The list holds 12 and then 10, so
            // the second number stays without a report.
            if (!pdu && line == "AT+CMGL=4") {
                return ModemSimulator::Step{
                    "",
                    {"+CMGL: 1,1,,25", ModemSimulator::deliveredReport(12, "380500000003"),
                     "+CMGL: 2,1,,25", ModemSimulator::deliveredReport(10, "380500000001"), "OK"}};
            }
            return willing(line, pdu);
        },
        false);
    TfmMain& main = start();
    usePort(keeping.path());
    main.edTel->setText(QStringLiteral("+380500000001; +380500000002; +380500000003"));
    main.mmOutput->setPlainText(QStringLiteral("hi"));
    main.sbSendClick();
    // Each record needs its message id before the close, because a kept report names its message
    // by reference.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto entries = recorded();
            return entries.size() == 3u && std::all_of(entries.begin(), entries.end(), [](auto& e) {
                       return !e.messageId.empty();
                   });
        },
        10000));
    main.close();
    fixture.stop();
    // Counted after the stop, so that whatever the first run said to the modem is in the baseline.
    const auto lines = keeping.lines();
    const auto greeted = std::count(lines.begin(), lines.end(), "AT");

    // The fixture is started directly, because start() would type the port of the other simulator.
    fixture.start();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto entries = recorded();
            const journal::Entry* first = of(entries, "+380500000001");
            const journal::Entry* third = of(entries, "+380500000003");
            return first && third && first->deliveryState == "Delivered" &&
                   third->deliveryState == "Delivered";
        },
        10000));
    // Waits for the job to end, so that the lines counted next are those of a finished talk with
    // the modem.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.program->fmMain()->liveJobs() == 0; }, 10000));
    const auto again = keeping.lines();
    // std::count compares whole lines, so AT+CMGL=4 is not taken for a greeting. One more AT means
    // one session for three records.
    EXPECT_EQ(std::count(again.begin(), again.end(), "AT"), greeted + 1);
    EXPECT_EQ(std::count(again.begin(), again.end(), "AT+CMGL=4"), 1);
    EXPECT_EQ(of(recorded(), "+380500000002")->deliveryState, "");
    fixture.stop();
}

}  // namespace
