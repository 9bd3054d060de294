// Stop against servers that hang, over real sockets and with the real time
// limits: the send ends soon after Stop, whatever the server does.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <thread>

#include "gates/logic/email_gate.h"
#include "gates/logic/gate_table.h"
#include "gates/logic/phone_settings.h"
#include "gates/logic/provider_catalogue.h"
#include "gates/logic/provider_settings.h"
#include "gates/send_job.h"
#include "net/tcp_connection.h"
#include "servers/capture_server.h"
#include "servers/scripted_server.h"
#include "support/shown_report.h"

using namespace std::chrono_literals;

namespace {

using smtp_script::Answer;
using smtp_script::Received;

// Polls ready() and runs the Qt event loop between the polls, so that events meant for this thread
// are still handled while it waits; a plain sleep would hold them up. The condition is tested
// before the clock, so one that already holds succeeds whatever the limit.
bool waitUntil(const std::function<bool()>& ready, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!ready()) {
        if (clock.elapsed() > ms) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Starts the send, asks Stop once ready() holds, and gives what was shown by
// the end of the send; the send must end within 5 s of Stop. The server's
// time limits are the real ones; the part in hand gets 1 s, not 3.
std::vector<std::string> stopWhen(std::unique_ptr<gates::Gate> gate, const gates::Outgoing& o,
                                  const std::function<bool()>& ready) {
    ShownReport shown;
    // The parts are asked for before the gate is moved into the job. Inside the constructor call
    // the order in which the arguments are evaluated is not fixed, and the gate could already be
    // gone.
    auto parts = gate->parts(o);
    gates::SendLimits limits;
    limits.localHostName = "localhost";
    limits.stopGrace = 1s;
    gates::SendJob job(
        std::move(gate), o, std::move(parts), [] { return std::make_shared<net::TcpConnection>(); },
        limits, shown);
    // ASSERT_TRUE needs a function that returns void, so this only records the failure; Stop is
    // still asked and the job still closed.
    EXPECT_TRUE(waitUntil(ready, 10'000)) << "the server never got where Stop was to come";
    job.stop();
    EXPECT_TRUE(waitUntil([&shown] { return shown.done; }, 5'000)) << "not over 5 s after Stop";
    // The job is closed before the events are copied, so anything shown during the close is in the
    // result too.
    job.close(gates::SendJob::kCloseGrace);
    return shown.events;
}

// The note expected when part 1 had left but its answer had not come by the end of the grace time.
// The e-mail and the HTTP cases share it.
const std::string kDoubt1 = "noted: doubt=1 Часть 1 могла уйти: сервер не успел её подтвердить";

// The commands of part 1 up to DATA, then those in last. Bodies are not listed among the commands,
// so dialogueTo({}) also fits a server that received the body of part 1 and fell silent.
std::vector<std::string> dialogueTo(std::initializer_list<const char*> last) {
    std::vector<std::string> lines = {"HELO [127.0.0.1]", "RSET", "MAIL FROM:<ivan@mail.ua>",
                                      "RCPT TO:<0501234567@sms.op.ua>", "DATA"};
    lines.insert(lines.end(), last.begin(), last.end());
    return lines;
}

}  // namespace

TEST(StopAgainstAHungServer, EmailEndsWithinFiveSecondsAndTellsWhatMayHaveGone) {
    struct Case {
        const char* name;
        Answer greeting;
        // The server's answer to what it received, given how many bodies came so far.
        std::function<Answer(const Received&, int bodies)> script;
        // Stop once the server has received this many bodies, or commands
        // when bodies is -1.
        int bodies;
        // With bodies at -1, zero commands means Stop as soon as the server has a connection,
        // which is the only sign there is before the greeting.
        std::size_t commands;
        std::vector<std::string> shown;
        std::vector<std::string> dialogue;
    };
    const Answer silence{{}, false, false, true};
    const std::vector<Case> cases = {
        {"accepts and never greets",
         silence,
         [](const Received& r, int) { return ScriptedServer::willing(r); },
         -1,
         0,
         {"started", "Отправлено 0 из 3", "finished"},
         {}},
        {"never answers the end of the data",
         ScriptedServer::greeting220(),
         [silence](const Received& r, int) {
             // Every command is answered and the first body is not, so part 1 is neither confirmed
             // nor refused and must be told as doubtful.
             return r.body ? silence : ScriptedServer::willing(r);
         },
         1,
         0,
         {"started", "Отправлено 0 из 3", kDoubt1, "finished"},
         dialogueTo({})},
        {"takes part 1, then says nothing more",
         ScriptedServer::greeting220(),
         [silence](const Received& r, int bodies) {
             // The first RSET comes while no body has arrived and is answered; the one that opens
             // part 2 comes after one body and hangs. That is the sixth command: HELO, RSET, MAIL,
             // RCPT, DATA, RSET. Part 1 is confirmed and part 2 has not left, so no doubt is
             // noted.
             return bodies == 1 && r.text == "RSET" ? silence : ScriptedServer::willing(r);
         },
         -1,
         6,
         {"started", "Отправлено 0 из 3", "Отправлено 1 из 3", "finished"},
         dialogueTo({"RSET"})},
        {"answers the part in hand soon after Stop",
         ScriptedServer::greeting220(),
         [](const Received& r, int bodies) {
             Answer answer = ScriptedServer::willing(r);
             // The confirmation of part 2 comes 300 ms late, well within the 1 s of grace. It
             // therefore still counts, part 3 is not begun, and the session has time to end with
             // QUIT.
             if (r.body && bodies == 2) {
                 answer.before = [] { std::this_thread::sleep_for(300ms); };
             }
             return answer;
         },
         2,
         0,
         {"started", "Отправлено 0 из 3", "Отправлено 1 из 3", "Отправлено 2 из 3", "finished"},
         dialogueTo({"RSET", "MAIL FROM:<ivan@mail.ua>", "RCPT TO:<0501234567@sms.op.ua>", "DATA",
                     "QUIT"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Raised by the server's handler while ready() reads it from the waiting loop, hence
        // atomic; the handler holds a share of its own.
        auto bodies = std::make_shared<std::atomic<int>>(0);
        ScriptedServer server(c.greeting, [&c, bodies](const Received& r) {
            if (r.body) {
                // Counted before the script is asked, so the number the script sees includes the
                // body in hand: 2 while it answers the body of part 2.
                ++*bodies;
            }
            return c.script(r, bodies->load());
        });
        gates::Outgoing o{"0501234567", "sms.op.ua", "", std::string(400, 'a'), false};
        auto ready = [&] {
            // A case waits for bodies, for a connection or for a number of commands. The
            // comparisons use >= because the server may get further between two polls.
            return c.bodies >= 0 ? bodies->load() >= c.bodies
                                 : (c.commands == 0 ? server.connections() > 0
                                                    : server.commands().size() >= c.commands);
        };
        auto shown = stopWhen(
            std::make_unique<gates::EmailGate>("ivan@mail.ua", server.address(), net::SmtpLogin{}),
            o, ready);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(server.commands(), c.dialogue);
    }
}

// The greeting is held back until the test has asked Stop, so that Stop
// surely comes while the gate is still connecting.
TEST(StopAgainstAHungServer, AStopWhileConnectingSendsNothing) {
    auto released = std::make_shared<std::atomic<bool>>(false);
    ScriptedServer::Answer greeting = ScriptedServer::greeting220();
    greeting.before = [released] {
        // The wait is bounded to about 10 s (1000 times 10 ms), so that a test which fails to
        // release the greeting does not hold the server for good.
        for (int i = 0; i < 1000 && !released->load(); ++i) {
            std::this_thread::sleep_for(10ms);
        }
    };
    ScriptedServer server(greeting, ScriptedServer::willing);
    gates::Outgoing o{"0501234567", "sms.op.ua", "", std::string(400, 'a'), false};
    auto shown = stopWhen(
        std::make_unique<gates::EmailGate>("ivan@mail.ua", server.address(), net::SmtpLogin{}), o,
        [&server] { return server.connections() > 0; });
    // The send has already ended here, so the greeting comes too late by design. The checks below
    // then show that the client closed the connection and that no body followed.
    released->store(true);
    EXPECT_EQ(shown, (std::vector<std::string>{"started", "Отправлено 0 из 3", "finished"}));
    ASSERT_TRUE(server.waitForClientClose());
    EXPECT_TRUE(server.bodies().empty());
}

TEST(StopAgainstAHungServer, HttpGatesEndWithinFiveSecondsAndTellWhatMayHaveGone) {
    struct Case {
        const char* name;
        const char* row;
        std::string text;
        std::string doubt;  // the note of the part whose request had left
    };
    const std::vector<Case> cases = {
        {"the operators' web gateway, last part first", "kyivstar", std::string(400, 'z'),
         "noted: doubt=3 Часть 3 могла уйти: сервер не успел её подтвердить"},
        {"the phone", "phone", "hello", kDoubt1},
        {"an SMS provider", "provider", "hello", kDoubt1},
    };
    // makeGate is not handed the catalogue, so it is put in place here for the provider case and
    // taken away again at the end of the test.
    gates::useProviders(std::make_shared<gates::ProviderCatalogue>(
        gates::loadProviders(std::filesystem::path(PARLINO_SOURCE_DIR) / "data",
                             std::filesystem::path(PARLINO_SOURCE_DIR) / "data")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CaptureServer server;
        server.setFallback(CaptureServer::stall());
        // The settings of all three gates point at the same server, so one loop body serves every
        // case and the row alone decides which gate is made.
        Settings s;
        s.KyivstarHost = server.address();
        setOwnText(s, gates::phone_settings::kUrl, "http://" + server.address());
        setOwnText(s, gates::phone_settings::kPass, "secret");
        setOwnText(s, gates::provider_settings::kName, "kannel");
        setOwnText(s, gates::provider_settings::kServer, "http://" + server.address());
        setOwnText(s, gates::provider_settings::kAccount, "shop");
        setOwnText(s, gates::provider_settings::kToken, "secret");
        const gates::GateRow& row = *gates::rowNamed(gates::gateTable(), c.row);
        gates::Outgoing o{"0501234567", "", "", c.text, false};
        auto shown = stopWhen(gates::makeGate(row, s), o,
                              [&server] { return server.requests().size() == 1; });
        // Guards the begin() + 2 below. The first two events are left out of the comparison
        // because the number of parts in the progress line differs between the cases.
        ASSERT_GE(shown.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(shown.begin() + 2, shown.end()),
                  (std::vector<std::string>{c.doubt, "finished"}));
        // Stop must keep the remaining parts from being requested: the first case has three parts,
        // and only part 3, which goes first, has left.
        EXPECT_EQ(server.requests().size(), 1u);
    }
    gates::useProviders(nullptr);
}
