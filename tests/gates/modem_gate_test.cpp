/*
 * Runs the modem gate, its follower and its check against a simulated modem on a serial port path
 * and compares what is told with exact texts. A test builds the simulator from a fixed script or
 * from a function answering line by line, then points settings at its path. Single sends run
 * through a RecordingContext; sends to several numbers and the stopped send run through a SendJob,
 * whose reports come in while the test pumps the Qt event loop. The lines and PDUs the simulator
 * received are then read back to show what really left.
 */
#include "gates/logic/modem_gate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>

#include "common/composed.h"
#include "gates/logic/modem_delivery.h"
#include "gates/logic/modem_settings.h"
#include "gates/modem_check.h"
#include "gates/send_job.h"
#include "net/connections.h"
#include "servers/modem_simulator.h"
#include "support/recording_context.h"
#include "support/shown_report.h"
#include "support/test_clock.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Step = ModemSimulator::Step;
namespace own = gates::modem_settings;

// Reports are set to 0 outright, so a send opens with the six steps of opening() and no more. A
// test that wants reports sets the number to 1 afterwards and must then expect AT+CSMS and AT+CNMI
// too.
Settings modemAt(const std::string& port) {
    Settings s;
    setOwnText(s, own::kPort, port);
    s.own[own::kReports.name] = missingValue(own::kReports);
    s.own[own::kReports.name].number = 0;
    return s;
}

// The port is given twice, in the settings and to makeModemGate. The context's first factory
// yields nullptr, so the only working link is the one from context.ports.
std::vector<std::string> sendThrough(const std::string& port, const std::string& text) {
    auto gate = gates::makeModemGate(modemAt(port), port);
    RecordingContext context([] { return nullptr; });
    context.ports = net::serialConnection;
    return context.run(*gate, {"+380501234567", {}, {}, text});
}

// Up to PDU mode, as a modem with echo on answers.
ModemSimulator::Script opening() {
    // The order counts: a script is answered step by step, so a gate that asked these in another
    // order would not get through. Tests append their own steps after the six.
    return {{"AT", {"OK"}},
            {"ATE0", {"OK"}},
            {"AT+CMEE=1", {"OK"}},
            {"AT+CPIN?", {"+CPIN: READY", "OK"}},
            {"AT+CREG?", {"+CREG: 0,1", "OK"}},
            {"AT+CMGF=0", {"OK"}}};
}

TEST(ModemGate, SendsEachPartThroughTheSerialPort) {
    // The expected events are the same in both rounds: a modem that goes on echoing must not have
    // its echo taken for an answer.
    for (bool keepsEcho : {false, true}) {
        SCOPED_TRACE(keepsEcho ? "echo kept after ATE0" : "echo off after ATE0");
        ModemSimulator modem(ModemSimulator::willing(40), true, keepsEcho);
        // 200 characters do not fit the 160 of a single GSM 7-bit SMS. A joined part holds 153, so
        // the text goes as 153 + 47, two parts.
        const std::string text(200, 'x');
        EXPECT_THAT(sendThrough(modem.path(), text),
                    ElementsAre("started", "Отправлено 0 из 2", "Отправлено 1 из 2",
                                "Отправлено 2 из 2", "finished"));
        // The willing modem takes a PDU only of the length its AT+CMGS gave.
        EXPECT_EQ(modem.pdus().size(), 2u);
    }
}

TEST(ModemGate, AModemGoneMidSendLeavesTheRestForTheJournal) {
    ModemSimulator::Script script = opening();
    // The prompt is the simulator's own: the steps answer the PDUs.
    script.push_back({"", {"+CMGS: 3", "OK"}});
    // The closing true makes the modem go away instead of answering. Part 1 is confirmed by then,
    // so the note doubts part 2 and the failure is filled with 1 sent of 2.
    script.push_back({"", {}, 0ms, {}, {}, true});
    ModemSimulator modem(script);
    const auto events = sendThrough(modem.path(), std::string(200, 'x'));
    // The second PDU had left: it may have gone.
    EXPECT_THAT(
        events,
        ElementsAre("started", "Отправлено 0 из 2", "Отправлено 1 из 2", "note: doubt=2",
                    "failed: " + composed::fill(composed::kModemGone, {"1", "2"}), "finished"));
}

TEST(ModemGate, APortHeldOrMissingIsNeverSpokenTo) {
    ModemSimulator modem(ModemSimulator::willing());
    // The holder lives to the end of the test, so the port is still taken when the gate tries to
    // open it.
    auto holder = net::serialConnection();
    ASSERT_TRUE(holder->openPort(modem.path(), 115200));
    EXPECT_THAT(sendThrough(modem.path(), "hi"),
                ElementsAre("started", "Отправлено 0 из 1",
                            "failed: " + composed::fill(composed::kModemPortBusy, {modem.path()}),
                            "finished"));
    // Not one byte may reach a port that another program holds; the failure has to come from the
    // opening itself.
    EXPECT_TRUE(modem.received().empty());

    const std::string missing = "/dev/parlino-no-such-modem";
    EXPECT_THAT(sendThrough(missing, "hi"),
                ElementsAre("started", "Отправлено 0 из 1",
                            "failed: " + composed::fill(composed::kModemPortMissing, {missing}),
                            "finished"));
}

TEST(ModemGate, AStatusReportComingThroughThePortMarksTheMessageDelivered) {
    ModemSimulator::Script script = opening();
    // With reports on, these two steps come after PDU mode and before the first PDU.
    script.push_back({"AT+CSMS=0", {"+CSMS: 1,1,1", "OK"}});
    script.push_back({"AT+CNMI=2,1,0,1,0", {"OK"}});
    // The send is answered at once with reference 200, and the report follows 100 ms later as an
    // unasked +CDS. Reference and number together make the id 200@+380501234567, by which the
    // report is matched; its note comes after "finished", so the port has to be listened to beyond
    // the send.
    script.push_back({"",
                      {"+CMGS: 200", "OK"},
                      0ms,
                      {},
                      {{100ms,
                        {"+CDS: 25",
                         "07919730071111F106C80C918350103254767210302100002172103021000521"
                         "00"}}}});
    ModemSimulator modem(script);
    Settings s = modemAt(modem.path());
    s.own[own::kReports.name].number = 1;
    auto gate = gates::makeModemGate(s, modem.path());
    RecordingContext context([] { return nullptr; });
    context.ports = net::serialConnection;
    const auto events = context.run(*gate, {"+380501234567", {}, {}, "hi"});
    EXPECT_THAT(events, ElementsAre("started", "Отправлено 0 из 1", "Отправлено 1 из 1",
                                    "note: message-id=200@+380501234567", "finished",
                                    "note: delivery=Delivered"));
    // Hex digits 2 and 3 are the second octet of the PDU, the one that carries the request for a
    // report.
    EXPECT_EQ(modem.pdus().front().substr(2, 2), "31") << "a report asked for";
}

// A send to several numbers as the window hears it, each note with the
// recipient it names; a note of no kind by its words.
class Told final : public gates::SendReport {
public:
    void started() override {}
    void recipient(int index, int) override { add("to " + std::to_string(index)); }
    // The opening progress call with sent at 0 is dropped, so "sent" stands for a confirmed part.
    void progress(int sent, int, int) override {
        if (sent > 0) {
            add("sent");
        }
    }
    void failed(const gates::SendFailure& failure) override { add("failed: " + failure.message); }
    // The recipient number is 0 for notes told during that recipient's own turn, and then nothing
    // is added. After the send it counts from 1, as in "delivery=Delivered of 3".
    void noted(const gates::SendNote& note) override {
        add((note.kind.empty() ? note.shown : note.kind + "=" + note.value) +
            (note.recipient ? " of " + std::to_string(note.recipient) : ""));
    }
    void finished() override { add("over"); }
    std::string events;

private:
    void add(const std::string& event) { events += event + "\n"; }
};

// Each number the message "hi", or the text of its own where texts gives one.
std::string runToEach(ModemSimulator& modem, bool reports, std::vector<std::string> numbers,
                      const std::vector<std::string>& texts = {}) {
    Settings s = modemAt(modem.path());
    // Overrides the 0 that modemAt has put in.
    s.own[own::kReports.name].number = reports ? 1 : 0;
    std::vector<gates::Recipient> recipients;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // An empty text counts as none, so that number falls back to "hi"; texts may also be
        // shorter than numbers.
        const std::string own = i < texts.size() ? texts[i] : "";
        recipients.push_back({std::move(numbers[i]), {{1, own.empty() ? "hi" : own, {}}}, own});
    }
    // Declared before the job, so it is destroyed after it and the job can report to it to the
    // last.
    Told told;
    gates::SendLimits limits;
    // The job takes its time from this clock, while the loop below is bounded by 20 seconds of
    // real time.
    limits.clock = std::make_shared<TestClock>();
    gates::SendJob job(gates::makeModemGate(s, modem.path()), {"", "", "", "hi", false},
                       std::move(recipients), net::tcpConnection, net::serialConnection, limits,
                       told);
    QElapsedTimer clock;
    clock.start();
    // Waits for ended(), not for "over", because delivery notes come after the send is finished.
    while (!job.ended() && clock.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // One more round delivers what was still queued when ended() turned true.
    QCoreApplication::processEvents();
    return told.events;
}

// One opening of the port and the modem for all: the refused number alone
// fails, and the reports, late and out of order, each reach their own.
TEST(ModemGate, SeveralNumbersShareOneSessionEachToldItsOwn) {
    auto willing = ModemSimulator::willing(10);
    // PDUs write a number with the digits of each pair swapped: 380500000002 becomes 835000000020.
    // The refused PDU returns before willing is called, so the reference count does not move and
    // the third number gets 11, not 12. The pointer is tested first because it may be null.
    ModemSimulator modem([willing](const std::string& line, const auto* pdu) mutable {
        if (pdu && pdu->text.find("835000000020") != std::string::npos) {
            return Step{"", {"+CMS ERROR: 28"}};
        }
        Step step = willing(line, pdu);
        if (pdu && pdu->text.find("835000000030") != std::string::npos) {
            // Both reports hang on the answer to the third PDU, in reverse: reference 11 after 100
            // ms, reference 10 after 600 ms. Only matching by reference gives each to its own
            // recipient.
            step.after = {
                {100ms, {"+CDS: 25", ModemSimulator::deliveredReport(11, "380500000003")}},
                {600ms, {"+CDS: 25", ModemSimulator::deliveredReport(10, "380500000001")}}};
        }
        return step;
    });
    // This note has no kind, so Told records it by its words; they are built from kReportWait to
    // follow any change of it.
    const std::string waitWords = composed::fill(
        composed::kModemAwaitsReports, {std::to_string(gates::modem::kReportWait.count())});
    EXPECT_EQ(
        runToEach(modem, true, {"+380500000001", "+380500000002", "+380500000003"}),
        "to 1\nsent\nmessage-id=10@+380500000001\n"
        "to 2\nfailed: Модем не отправил часть 1: " +
            composed::fill(composed::kModemRefused, {"абонент неизвестен сети", "+CMS ERROR: 28"}) +
            "\nto 3\nsent\nmessage-id=11@+380500000003\nover\n" + waitWords +
            "\ndelivery=Delivered of 3\ndelivery=Delivered of 1\n");
    const auto lines = modem.lines();
    for (const char* once :
         {"AT", "ATE0", "AT+CPIN?", "AT+CREG?", "AT+CMGF=0", "AT+CNMI=2,1,0,1,0"}) {
        EXPECT_EQ(std::count(lines.begin(), lines.end(), once), 1) << once;
    }
    // Three numbers, three PDUs: the refused one is not tried again.
    EXPECT_EQ(modem.pdus().size(), 3u);
}

// The modem unplugged during the second recipient's SMS: that one may have
// gone, the third is never reached.
TEST(ModemGate, AModemGoneAfterTheFirstRecipientEndsTheSend) {
    auto willing = ModemSimulator::willing(10);
    int pdus = 0;
    // The lambda is mutable and counts in its own copy of pdus; the outer variable stays 0.
    ModemSimulator modem([willing, pdus](const std::string& line, const auto* pdu) mutable {
        if (pdu && ++pdus == 2) {
            return Step{"", {}, 0ms, {}, {}, true};
        }
        return willing(line, pdu);
    });
    // The counts are those of the second recipient's own parts, 0 sent of 1, though a message had
    // already gone to the first. No "to 3" follows.
    EXPECT_EQ(runToEach(modem, false, {"+380500000001", "+380500000002", "+380500000003"}),
              "to 1\nsent\nto 2\ndoubt=1\nfailed: " +
                  composed::fill(composed::kModemGone, {"0", "1"}) + "\nover\n");
}

// A name put into the text: each number gets its own text, not the message's.
TEST(ModemGate, EachNumberGetsItsOwnText) {
    ModemSimulator modem(ModemSimulator::willing());
    runToEach(modem, false, {"+380500000001", "+380500000002"}, {"Анна", "Борис"});
    const auto pdus = modem.pdus();
    ASSERT_EQ(pdus.size(), 2u);
    // The text closes the PDU as 16-bit units, four hex digits a letter: А is 0410, н is 043D
    // twice, а is 0430.
    EXPECT_TRUE(pdus[0].ends_with("0410043D043D0430")) << pdus[0];
    EXPECT_TRUE(pdus[1].ends_with("0411043E044004380441")) << pdus[1];
}

// At a later start: what the modem kept in its report store, read without a send.
TEST(ModemGate, TheFollowerReadsTheReportsTheModemKept) {
    // The last octet, the status, is left off here; the cases add 00 for a delivered message and
    // 46 for a failed one.
    const std::string kept = "07919730071111F106C80C918350103254767210302100002172103021000521";
    struct Case {
        const char* name;
        ModemSimulator::Step listed;
        std::string note;
    };
    const std::vector<Case> cases = {
        {"delivered", {"AT+CMGL=4", {"+CMGL: 1,1,,25", kept + "00", "OK"}}, "delivery=Delivered"},
        {"failed", {"AT+CMGL=4", {"+CMGL: 1,1,,25", kept + "46", "OK"}}, "delivery=Failed"},
        {"none kept",
         {"AT+CMGL=4", {"OK"}},
         "delivery-unknown=модем не сохранил отчётов о доставке"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This opening has no AT+CREG? step, so opening() cannot be reused: reading the store does
        // not ask about the network.
        ModemSimulator modem(ModemSimulator::Script{
            {"AT", {"OK"}},
            {"ATE0", {"OK"}},
            {"AT+CMEE=1", {"OK"}},
            {"AT+CPIN?", {"+CPIN: READY", "OK"}},
            {"AT+CMGF=0", {"OK"}},
            {"AT+CPMS=\"SR\"", {"+CPMS: 1,20,1,20,1,20", "OK"}},
            c.listed,
        });
        // The id has the form a send reports, reference@number. It is all the follower has to
        // match a stored report with.
        auto follower = gates::makeModemFollower(modemAt(modem.path()), {"200@+380501234567"});
        RecordingContext context([] { return nullptr; });
        context.ports = net::serialConnection;
        context.run(*follower, {});
        // Guards the calls to back() below, which are undefined on an empty vector.
        ASSERT_FALSE(context.notes.empty());
        EXPECT_EQ(context.events.back(), "note: " + c.note);
        // The final note must be marked as last, also when the store was empty, so that the
        // message is not left waiting for more.
        EXPECT_TRUE(context.notes.back().last);
    }
}

// Stop while the network takes its time over a part: the send ends soon,
// the part in doubt, and no fault of the modem's is told.
TEST(ModemGate, AStopDuringAPartEndsSoonWithThePartInDoubt) {
    ModemSimulator::Script script = opening();
    // The answer takes 60 seconds against a stopGrace of one, so a prompt end can only come from
    // the stop.
    script.push_back({"", {"+CMGS: 3", "OK"}, 60s});
    ModemSimulator modem(script);
    const gates::Outgoing o{"+380501234567", "", "", std::string(200, 'x'), false};
    auto gate = gates::makeModemGate(modemAt(modem.path()), modem.path());
    // Taken before the gate is moved into the job; afterwards the pointer is null.
    auto parts = gate->parts(o);
    ShownReport shown;
    gates::SendLimits limits;
    limits.stopGrace = 1s;
    gates::SendJob job(std::move(gate), o, std::move(parts), net::tcpConnection,
                       net::serialConnection, limits, shown);
    // Six opening lines, AT+CMGS and the PDU make 8. Stopping earlier would catch the send before
    // the part had left, and nothing would be in doubt.
    ASSERT_TRUE(modem.waitForReceived(8, 10s));
    job.stop();
    for (int i = 0; i < 500 && !shown.done; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    job.close(gates::SendJob::kCloseGrace);
    EXPECT_EQ(shown.events,
              (std::vector<std::string>{"started", "Отправлено 0 из 2",
                                        "noted: doubt=1 Часть 1 могла уйти: сервер не успел её "
                                        "подтвердить",
                                        "finished"}));
    // The second part must not go out after the stop.
    EXPECT_EQ(modem.pdus().size(), 1u);
}

TEST(ModemGate, TheCheckSaysWhoAnsweredAndHowTheSimAndNetworkAre) {
    ModemSimulator modem(ModemSimulator::willing());
    auto link = net::serialConnection();
    gates::modem::Access access;
    access.port = modem.path();
    EXPECT_EQ(gates::checkModem(access, *link),
              "Модем отвечает: Parlino Test Modem\nSIM-карта готова\n"
              "Модем зарегистрирован в сети: домашняя сеть\nУровень сигнала: 20 из 31");
    // "CPIN=" would enter a PIN, while the query "CPIN?" does not match it. A check must not enter
    // one unasked, since wrong tries can lock a SIM.
    EXPECT_THAT(modem.lines(), testing::Not(testing::Contains(testing::HasSubstr("CPIN="))));
}

}  // namespace
