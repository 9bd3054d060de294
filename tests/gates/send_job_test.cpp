/*
 * Checks how a send job carries a gate's work on its worker thread and brings the reports back to
 * the thread that started it. The gates are mostly FakeGate, steered and recorded through one
 * shared script, so a test resets that script first, starts a job, pumps events through Shown and
 * then compares both records. The tests cover the order of reports, the wait while a failure is
 * shown, stopping, closing and destroying a job in mid-send, several recipients, and serial ports.
 * Reports arrive only while this thread runs its event loop.
 */
#include "gates/send_job.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <thread>

#include "gates/logic/recipients_report.h"
#include "net/connections.h"
#include "servers/modem_simulator.h"
#include "support/fake_gate.h"
#include "support/hanging_link.h"

using namespace std::chrono_literals;

namespace {

// Writes down what the job reports, and on which thread; a failure is
// "shown" by a wait in an event loop of its own, as a message box does.
class Shown final : public gates::SendReport {
public:
    void started() override { note("started"); }
    void progress(int sent, int total, int label) override {
        note(gates::progressText(sent, total) + " (" + std::to_string(label) + ")");
    }
    void failed(const gates::SendFailure& failure) override {
        // Written down before the box opens, and "box closed" after it, so the order of events
        // shows what happened while it was open.
        note("failed: " + failure.message);
        QEventLoop box;
        // Both timers have the box as their context, so they are dropped with it and cannot touch
        // it once it is gone.
        QTimer::singleShot(boxOpen, &box, &QEventLoop::quit);
        if (whileTheBoxIsOpen) {
            // The short delay lets the box's loop start and gives a worker that failed to wait
            // time to give itself away.
            QTimer::singleShot(10ms, &box, [this, &box] { whileTheBoxIsOpen(box); });
        }
        box.exec();
        note("box closed");
    }
    // The parameter hides the method of the same name, hence this->.
    void noted(const gates::SendNote& note) override { this->note("noted: " + note.shown); }
    void finished() override { note("finished"); }

    // Each report passes through here, so the thread check covers them all. The owner is the
    // thread that constructed this object.
    void note(std::string event) {
        events.push_back(std::move(event));
        EXPECT_EQ(std::this_thread::get_id(), owner);
    }
    // Looks through everything written so far, so an event that has already come counts at once.
    // Returns false once the time is up.
    bool waitFor(const std::string& event, int ms = 5000) {
        QElapsedTimer clock;
        clock.start();
        while (std::find(events.begin(), events.end(), event) == events.end()) {
            if (clock.elapsed() > ms) {
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }

    std::vector<std::string> events;
    std::thread::id owner = std::this_thread::get_id();
    std::chrono::milliseconds boxOpen = 100ms;
    std::function<void(QEventLoop& box)> whileTheBoxIsOpen;
};

// Starts a job whose parts are the words of the text. A second FakeGate does the splitting,
// because the job takes over its own gate together with the finished parts.
std::unique_ptr<gates::SendJob> start(
    Shown& shown, const std::string& text,
    net::LinkMaker links = [] { return std::make_shared<HangingLink>(); }) {
    FakeGate probe(fakeGateScript());
    gates::Outgoing o{"050", "", "", text, false};
    return std::make_unique<gates::SendJob>(std::make_unique<FakeGate>(fakeGateScript()), o,
                                            probe.parts(o), std::move(links), gates::SendLimits{},
                                            shown);
}

TEST(SendJob, ReportsReachTheStartingThreadInOrder) {
    fakeGateScript().reset();
    Shown shown;
    auto job = start(shown, "one two");
    ASSERT_TRUE(shown.waitFor("finished"));
    EXPECT_EQ(shown.events,
              (std::vector<std::string>{"started", "Отправлено 0 из 2 (0)", "Отправлено 1 из 2 (1)",
                                        "noted: Доставлено: one", "Отправлено 2 из 2 (2)",
                                        "noted: Доставлено: two", "finished"}));
    EXPECT_TRUE(job->over());
    // Destroying the job ends its worker, so the script's lines are complete when they are read.
    job.reset();
    EXPECT_EQ(fakeGateScript().lines(),
              (std::vector<std::string>{"sent one to 050", "sent two to 050"}));
}

TEST(SendJob, TheWorkerWaitsUntilTheFailureHasBeenSeen) {
    // The first word fails. The gate then writes "after the failure" as soon as its failure report
    // returns, so an empty script means it is still waiting.
    fakeGateScript().reset(1);
    Shown shown;
    shown.whileTheBoxIsOpen = [](QEventLoop&) {
        EXPECT_TRUE(fakeGateScript().lines().empty()) << "the gate went on while the box was open";
    };
    auto job = start(shown, "one two");
    ASSERT_TRUE(shown.waitFor("finished"));
    EXPECT_EQ(shown.events,
              (std::vector<std::string>{"started", "Отправлено 0 из 2 (0)",
                                        "failed: Слово one не принято", "box closed", "finished"}));
    job.reset();
    // The second word was not sent: the failure ended the send.
    EXPECT_EQ(fakeGateScript().lines(), std::vector<std::string>{"after the failure"});
}

TEST(SendJob, ClosingWhileTheFailureIsShownEndsTheJobAtOnce) {
    fakeGateScript().reset(1);
    Shown shown;
    // Long enough that the box is closed by the callback and not by its own timer.
    shown.boxOpen = 10s;
    // The callback holds this variable by reference. It is already filled when the callback runs,
    // since reports wait for the event loop and that is first run in waitFor.
    std::unique_ptr<gates::SendJob> job;
    // The program closes from inside the box: the job goes while the box
    // still runs further up this thread's stack.
    shown.whileTheBoxIsOpen = [&job](QEventLoop& box) {
        job.reset();
        // The worker was waiting for the box. Destroying the job must release it, and the gate's
        // last line is there by the time reset() returns.
        EXPECT_EQ(fakeGateScript().lines(), std::vector<std::string>{"after the failure"});
        box.quit();
    };
    job = start(shown, "one two");
    ASSERT_TRUE(shown.waitFor("box closed"));
    EXPECT_EQ(job, nullptr);
    // Gives anything still queued a chance to arrive. "box closed" must stay last, so a destroyed
    // job does not report "finished".
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.events.back(), "box closed");
}

TEST(SendJob, StopReturnsAtOnceAndThePartInHandFinishes) {
    // No failure, and the second part is held on its connection.
    fakeGateScript().reset(0, 2);
    Shown shown;
    auto job = start(shown, "one two three");
    // The part in hand is the second one, held on its connection.
    for (int waited = 0; fakeGateScript().lines().size() < 2; waited += 5) {
        ASSERT_LT(waited, 5000);
        std::this_thread::sleep_for(5ms);
    }
    ASSERT_EQ(fakeGateScript().lines().back(), "holding");
    QElapsedTimer clock;
    clock.start();
    job->stop();
    EXPECT_LT(clock.elapsed(), 100);
    // stop() only asks: the part in hand is still held, so the job is not over.
    EXPECT_FALSE(job->over());
    // The part in hand hangs on its connection; closing cuts it after the grace.
    job->close(50ms);
    EXPECT_TRUE(job->ended());
    // "three" is missing, as no new part begins after stop().
    EXPECT_EQ(fakeGateScript().lines(),
              (std::vector<std::string>{"sent one to 050", "holding", "cut"}));
}

TEST(SendJob, DestroyedMidSendItCutsTheConnectionAndSaysNothingMore) {
    fakeGateScript().reset(0, 1);
    Shown shown;
    auto job = start(shown, "one");
    QElapsedTimer clock;
    clock.start();
    job.reset();
    // The grace, then the cut: never the connection's own minute.
    EXPECT_LT(clock.elapsed(), 10'000);
    QCoreApplication::processEvents();
    EXPECT_EQ(std::count(shown.events.begin(), shown.events.end(), "finished"), 0);
}

// Each recipient in turn: a failure ends that recipient's parts only, and the
// outcome names what each one missed.
TEST(SendJob, ToSeveralRecipientsAFailureStopsOnlyItsOwn) {
    // The second word fails for whoever is sent it: 051 and 053 get "one" and miss "two", while
    // 052 is sent "one" alone and misses nothing.
    fakeGateScript().reset(2);
    Shown shown;
    shown.boxOpen = 0ms;
    FakeGate probe(fakeGateScript());
    gates::Outgoing o{"", "", "", "one two", false};
    const auto parts = probe.parts(o);
    const std::vector<gates::Recipient> recipients = {
        {"051", parts}, {"052", {parts[0]}}, {"053", parts}};
    std::vector<gates::Recipient> rest;
    // Stands between the job and Shown. It passes progress on but gathers the failures and hands
    // the missed parts to the callback at the end.
    gates::RecipientsReport report(
        recipients, {}, shown,
        [&rest](const auto&, const auto& missed, std::size_t) { rest = missed; });
    gates::SendJob job(
        std::make_unique<FakeGate>(fakeGateScript()), o, recipients,
        [] { return std::make_shared<HangingLink>(); }, {}, report);
    ASSERT_TRUE(shown.waitFor("finished"));
    EXPECT_EQ(rest, (std::vector<gates::Recipient>{{"051", {parts[1]}}, {"053", {parts[1]}}}));
    // No box: the failures are the outcome's.
    EXPECT_EQ(std::count(shown.events.begin(), shown.events.end(), "box closed"), 0);
    // From 051 and 053. The count for 052 reads "1 из 1".
    EXPECT_EQ(std::count(shown.events.begin(), shown.events.end(), "Отправлено 1 из 2 (1)"), 2);
}

// Stop during the pause between recipients ends the send at once.
TEST(SendJob, StopDuringThePauseBetweenRecipients) {
    fakeGateScript().reset();
    Shown shown;
    FakeGate probe(fakeGateScript());
    gates::Outgoing o{"", "", "", "one", false};
    const auto parts = probe.parts(o);
    const std::vector<gates::Recipient> recipients = {{"051", parts}, {"052", parts}};
    std::vector<gates::Recipient> rest;
    gates::RecipientsReport report(
        recipients, {}, shown,
        [&rest](const auto&, const auto& missed, std::size_t) { rest = missed; });
    gates::SendLimits limits;
    // Far longer than the five seconds allowed below, so the test passes only if stop() cuts the
    // pause short.
    limits.recipientPause = 60s;
    gates::SendJob job(
        std::make_unique<FakeGate>(fakeGateScript()), o, recipients,
        [] { return std::make_shared<HangingLink>(); }, limits, report);
    ASSERT_TRUE(shown.waitFor("Отправлено 1 из 1 (1)"));
    QElapsedTimer clock;
    clock.start();
    job.stop();
    ASSERT_TRUE(shown.waitFor("finished"));
    EXPECT_LT(clock.elapsed(), 5000);
    // 051 is done, and 052, not yet begun, is returned with its parts untouched.
    EXPECT_EQ(rest, (std::vector<gates::Recipient>{{"052", parts}}));
}

// A gate that speaks to a modem on the job's thread: its first command is
// answered, the second never.
class ModemWaiter final : public gates::Gate {
public:
    ModemWaiter(std::string path, std::string& outcome)
        : path_(std::move(path)), outcome_(outcome) {}

    gates::Counts count(const gates::Outgoing&) const override { return {1, 1}; }
    std::optional<std::string> refusal(const gates::Outgoing&) const override { return {}; }
    std::vector<gates::Part> parts(const gates::Outgoing& o) const override {
        return {{1, o.text, ""}};
    }
    void send(const gates::Outgoing&, std::span<const gates::Part>,
              gates::SendContext& context) override {
        // Null when the job was given no maker for serial ports.
        auto port = context.serialConnection();
        if (!port) {
            outcome_ = "no port";
            return;
        }
        std::string got;
        if (!port->openPort(path_, 115200) || !port->writeAll("AT\r", 1s)) {
            outcome_ = "not opened";
            return;
        }
        while (got.find("OK\r\n") == std::string::npos && port->readSome(got, 2s)) {
        }
        outcome_ = got;
        // The modem leaves this command unanswered, so the read lasts until it is cut. The Aborted
        // error tells a cut from a read that merely timed out.
        if (port->writeAll("AT+CSQ\r", 1s) && !port->readSome(got, 60s) &&
            port->error() == net::NetError::Aborted) {
            outcome_ += "cut";
        }
    }

private:
    std::string path_;
    // Written on the job's thread, so the test reads it after close() has returned.
    std::string& outcome_;
};

// The job hands out serial ports only where it was given them, and cuts
// them as it does its connections when the program closes.
TEST(SendJob, CutsTheSerialPortsItHandsOut) {
    ModemSimulator modem(ModemSimulator::Script{{"AT", {"OK"}}, {"AT+CSQ", {}}}, false);
    Shown shown;
    const gates::Outgoing o{"050", "", "", "one", false};
    std::string outcome;
    gates::SendJob job(std::make_unique<ModemWaiter>(modem.path(), outcome), o, {{1, "one", ""}},
                       net::tcpConnection, net::serialConnection, gates::SendLimits{}, shown);
    // Both commands have arrived, so the gate has got past the first answer and is at its last
    // read when the job is closed.
    ASSERT_TRUE(modem.waitForReceived(2));
    QElapsedTimer clock;
    clock.start();
    job.close(50ms);
    EXPECT_LT(clock.elapsed(), 10'000);
    // The modem's answer to AT followed by "cut", with nothing received for the second command.
    EXPECT_EQ(outcome, "\r\nOK\r\ncut");

    // The constructor without a serial maker. The gate returns at once, so the grace of five
    // seconds is not used up.
    gates::SendJob without(std::make_unique<ModemWaiter>(modem.path(), outcome), o,
                           {{1, "one", ""}}, net::tcpConnection, gates::SendLimits{}, shown);
    without.close(5s);
    EXPECT_EQ(outcome, "no port");
}

}  // namespace
