/*
 * Runs TSendByEmail against a scripted SMTP server and checks what it reports, on which thread,
 * and how it ends. The worker sends apart from the test thread and hands its reports over to the
 * thread that created it, which carries them out inside waitServing or in its Qt event loop. Gates
 * hold the server at a chosen point, so that a stop or an abandon falls at a known moment of the
 * exchange. The report is declared before the worker in each test, since the worker keeps using it
 * until it has ended.
 */
#include "gates/send_by_email.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <memory>

#include "servers/held_body.h"
#include "servers/scripted_server.h"
#include "support/gate.h"
#include "support/recording_report.h"

using namespace std::chrono_literals;
using Answer = ScriptedServer::Answer;

namespace {

// The text fills its parts exactly, so 5 parts mean 750 letters. PartTotal is set by hand and has
// to agree with that length.
gates::EmailSnapshot snapshotOf(const ScriptedServer& server, int parts) {
    gates::EmailSnapshot s;
    s.RecipientNumber = "0501234567";
    s.GatewayDomain = "sms.op.ua";
    s.SubjectText = "S";
    s.OwnAddress = "a@b.c";  // 150 characters a part
    s.SmtpHost = server.address();
    s.MessageText = std::string(static_cast<std::size_t>(150 * parts), 'm');
    s.PartTotal = parts;
    return s;
}

// Carries out the worker's hand-overs until the gate opens (bounded).
bool serveUntilOpen(TSendByEmail& worker, Gate& gate) {
    // Blocking on the gate itself would leave the hand-overs unserved, so the wait is cut into
    // slices of 5 ms; 1000 of them bound it to about 5 s.
    for (int i = 0; i < 1000 && !gate.isOpen(); ++i) {
        worker.waitServing(5ms);
    }
    return gate.isOpen();
}

}  // namespace

TEST(SendByEmail, HandOversRunOnTheCreatingThread) {
    ScriptedServer server(ScriptedServer::greeting220(), ScriptedServer::willing);
    RecordingReport report;
    auto owned = std::make_unique<TSendByEmail>(snapshotOf(server, 3), report);
    TSendByEmail& worker = *owned;
    // True means the worker ended within the time; false means the wait gave up first.
    EXPECT_TRUE(worker.waitServing(10s));
    EXPECT_EQ(report.events(),
              (std::vector<std::string>{"started", "Отправлено 0 из 3", "Отправлено 1 из 3",
                                        "Отправлено 2 из 3", "Отправлено 3 из 3", "finished"}));
    for (auto id : report.threads()) {
        EXPECT_EQ(id, std::this_thread::get_id());
    }
}

TEST(SendByEmail, TheOwnersEventLoopServesHandOversToo) {
    ScriptedServer server(ScriptedServer::greeting220(), ScriptedServer::willing);
    RecordingReport report;
    auto owned = std::make_unique<TSendByEmail>(snapshotOf(server, 2), report);
    TSendByEmail& worker = *owned;
    // The plain event loop does all the serving here; waitServing is called only after the end,
    // where it must still answer true.
    for (int i = 0; i < 5000 && !worker.ended(); ++i) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(worker.ended());
    EXPECT_EQ(report.events().back(), "finished");
    EXPECT_TRUE(worker.waitServing(1s));
}

TEST(SendByEmail, StopDuringPartTwoOfFive) {
    HeldBody held{2, {}, {}};
    ScriptedServer server(ScriptedServer::greeting220(), held.script());
    RecordingReport report;
    auto owned = std::make_unique<TSendByEmail>(snapshotOf(server, 5), report);
    TSendByEmail& worker = *owned;
    // From here the server has the second body and keeps back its answer, so the stop below falls
    // in the middle of part 2.
    ASSERT_TRUE(serveUntilOpen(worker, held.arrived));
    worker.StopRequested = true;
    held.release.open();
    EXPECT_TRUE(worker.waitServing(10s));
    // The part in hand is finished and counted, parts 3 to 5 are never begun, and the session
    // still closes with QUIT.
    EXPECT_EQ(report.events(),
              (std::vector<std::string>{"started", "Отправлено 0 из 5", "Отправлено 1 из 5",
                                        "Отправлено 2 из 5", "finished"}));
    EXPECT_EQ(server.bodies().size(), 2u);
    EXPECT_EQ(server.commands().back(), "QUIT");
    // The worker clears the flag by its end, so a set flag means a stop that is still pending.
    EXPECT_FALSE(worker.StopRequested);
}

TEST(SendByEmail, StopWhileConnectingSendsNothing) {
    Gate stopped;
    Answer greeting = ScriptedServer::greeting220();
    // The greeting waits until the stop has been set, so the worker cannot get as far as a first
    // message before it sees the flag.
    greeting.before = [&stopped] { stopped.wait(); };
    ScriptedServer server(greeting, ScriptedServer::willing);
    RecordingReport report;
    auto owned = std::make_unique<TSendByEmail>(snapshotOf(server, 3), report);
    TSendByEmail& worker = *owned;
    worker.StopRequested = true;
    stopped.open();
    EXPECT_TRUE(worker.waitServing(10s));
    EXPECT_EQ(server.commands(), (std::vector<std::string>{"HELO a", "QUIT"}));
    EXPECT_EQ(report.events().back(), "finished");
}

TEST(SendByEmail, AnAbandonedWorkerEndsAtOnceAndTellsNothingMore) {
    HeldBody held{1, {}, {}};
    ScriptedServer server(ScriptedServer::greeting220(), held.script());
    RecordingReport report;
    {
        // The default limits: only the abandon ends the wait for the answer.
        auto owned = std::make_unique<TSendByEmail>(snapshotOf(server, 3), report);
        TSendByEmail& worker = *owned;
        ASSERT_TRUE(serveUntilOpen(worker, held.arrived));
        worker.StopRequested = true;
        // A stop alone does not cut the wait for the server's answer, so the worker is still
        // running after 100 ms; abandon is what ends it.
        EXPECT_FALSE(worker.waitServing(100ms));
        worker.abandon();
        EXPECT_TRUE(worker.waitServing(5s));
    }
    // Opened only after the worker is gone, so the late answer to part 1 finds nobody and cannot
    // add "Отправлено 1 из 3".
    held.release.open();
    EXPECT_EQ(report.events(), (std::vector<std::string>{"started", "Отправлено 0 из 3"}));
    EXPECT_TRUE(server.waitForClientClose());
}

TEST(SendByEmail, AWaitFromInsideAHandOverGivesWayAtOnce) {
    // As a stop pressed while the worker's error box is open: the worker
    // waits for the box, so the wait for the worker must not begin.
    class WaitingInBox : public RecordingReport {
    public:
        void failed(const gates::SendFailure& failure) override {
            RecordingReport::failed(failure);
            waitedToTheEnd = worker->waitServing(5s);
        }
        TSendByEmail* worker = nullptr;
        std::optional<bool> waitedToTheEnd;
    };
    // A 421 greeting makes the worker fail at once, which brings it into failed and so into the
    // inner wait.
    ScriptedServer server({"421 busy\r\n"}, ScriptedServer::willing);
    WaitingInBox report;
    auto owned = std::make_unique<TSendByEmail>(snapshotOf(server, 1), report);
    // Setting this after the worker was created is early enough: failed runs on this thread, and
    // only once the wait below starts serving.
    report.worker = owned.get();
    EXPECT_TRUE(owned->waitServing(10s));
    EXPECT_EQ(report.waitedToTheEnd, false);
    EXPECT_EQ(report.events().back(), "finished");
}

TEST(SendByEmail, TheWaitLetsTheOwnersEventsThroughButNoSecondWait) {
    HeldBody held{1, {}, {}};
    ScriptedServer server(ScriptedServer::greeting220(), held.script());
    RecordingReport report;
    auto owned = std::make_unique<TSendByEmail>(snapshotOf(server, 2), report);
    TSendByEmail& worker = *owned;
    // A wait that kept the owner's timers from running would hold the body
    // for the server's 10 s.
    std::optional<bool> secondWait;
    bool inUse = false;
    // Fires from inside the outer wait. The second wait must be turned away with false, and the
    // body is released only here, so the outer wait can succeed only if it let the timer run.
    QTimer::singleShot(20ms, [&] {
        secondWait = worker.waitServing(1s);
        inUse = worker.inUse();
        held.release.open();
    });
    EXPECT_TRUE(worker.waitServing(10s));
    EXPECT_EQ(secondWait, false);
    EXPECT_TRUE(inUse);
    EXPECT_FALSE(worker.inUse());
    EXPECT_EQ(report.events().back(), "finished");
    EXPECT_EQ(server.bodies().size(), 2u);
}
