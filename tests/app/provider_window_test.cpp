#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>

#include "app/smsmain.h"
#include "journal/logic/journal.h"
#include "servers/capture_server.h"
#include "support/program_fixture.h"
#include "support/settings_file.h"
#include "support/test_clock.h"
#include "ui/status_bar.h"

using namespace std::chrono_literals;

namespace {

// A provider that answers each number's request with a message id of its
// own, or refuses the number, and tells each message's state when asked.
const char* const kStandIn = R"({"title": "Stand-in", "source": "test", "plainHttp": true,
  "fields": {"server": {"caption": "Server"}},
  "method": "POST", "url": "{server}/send", "json": {"to": "{to}", "text": "{text}"},
  "success": {"status": [200]}, "id": "/id", "error": ["/error"],
  "faults": [{"status": [400], "fault": "number"}],
  "state": {"url": "{server}/state/{id}", "value": "/state",
            "states": {"queued": "pending", "ok": "delivered", "lost": "failed"}}})";

CaptureServer::Answer answer(int status, const std::string& body) {
    return CaptureServer::reply("HTTP/1.1 " + std::to_string(status) +
                                " X\r\nContent-Type: application/json\r\nContent-Length: " +
                                std::to_string(body.size()) + "\r\n\r\n" + body);
}

std::string requestLine(const std::string& request) {
    return request.substr(0, request.find("\r\n"));
}

// The provider gate chosen in the settings, its stand-in's description in
// the user's data folder.
class ProviderWindow : public ::testing::Test {
protected:
    TfmMain& start() {
        fixture.writeData("providers/standin.json", kStandIn);
        fixture.writeSettings(
            kSettingsHeader +
            "\"LastPhone\"=\"\"\r\n\"Gate\"=dword:00000004\r\n\"ProviderName\"=\"standin\"\r\n"
            "\"ProviderServer\"=\"http://" +
            server.address() + "\"\r\n");
        fixture.start();
        TfmMain& main = *fixture.program->fmMain();
        main.setHttpLimits({2s, 5s});
        main.setSendClock(clock);
        return main;
    }
    void send(TfmMain& main) {
        main.edTel->setText(QStringLiteral("+380500000001; +380500000002; +380500000003"));
        main.mmOutput->setPlainText(QStringLiteral("Собрание"));
        main.sbSendClick();
    }
    std::vector<journal::Entry> recorded() {
        auto entries = journal::Journal(fixture.dataFile("journal.sqlite"), {}).entries();
        std::sort(entries.begin(), entries.end(),
                  [](const auto& a, const auto& b) { return a.id < b.id; });
        return entries;
    }
    bool waitStates(const std::vector<std::string>& states) {
        return QTest::qWaitFor(
            [&] {
                std::vector<std::string> now;
                for (const auto& entry : recorded()) {
                    now.push_back(entry.deliveryState);
                }
                return now == states;
            },
            10000);
    }

    CaptureServer server;
    ProgramFixture fixture;
    // No poll before the test lets the time go on.
    std::shared_ptr<TestClock> clock = [] {
        auto held = std::make_shared<TestClock>();
        held->holdAt(0ms);
        return held;
    }();
};

// Each number its own request, the refused one failing alone; the two taken
// followed each to its own state, and the rest sent to the refused one only.
TEST_F(ProviderWindow, ThreeNumbersOneRefusedEachFollowedAndTheRestSentToIt) {
    server.script({answer(200, R"({"id": "m1"})"), answer(400, R"({"error": "no such number"})"),
                   answer(200, R"({"id": "m3"})"), answer(200, R"({"id": "m4"})"),
                   answer(200, R"({"state": "ok"})"), answer(200, R"({"state": "lost"})"),
                   answer(200, R"({"state": "ok"})")});
    TfmMain& main = start();
    auto restClock = std::make_shared<TestClock>();
    restClock->holdAt(0ms);
    fixture.reporter.answer = true;
    fixture.reporter.whileAsked = [&] { main.setSendClock(restClock); };
    send(main);
    // The worker waits for the window to take each failure.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 4u; }, 10000));
    ASSERT_EQ(fixture.reporter.questions.size(), 1u);
    EXPECT_EQ(fixture.reporter.questions[0],
              "Сообщение получили 2 из 3; не получили: +380500000002. Дослать не получившим?");
    // The first send's messages are asked for first, then the rest's.
    clock->release();
    ASSERT_TRUE(waitStates({"Delivered", "", "Failed", ""}));
    restClock->release();
    ASSERT_TRUE(waitStates({"Delivered", "", "Failed", "Delivered"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.liveJobs() == 0; }, 10000));

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 7u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(requestLine(requests[i]), "POST /send HTTP/1.1");
    }
    const char* const to[] = {"+380500000001", "+380500000002", "+380500000003", "+380500000002"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NE(requests[i].find(std::string("\"to\":\"") + to[i] + "\""), std::string::npos)
            << requests[i];
    }
    EXPECT_EQ(requestLine(requests[4]), "GET /state/m1 HTTP/1.1");
    EXPECT_EQ(requestLine(requests[5]), "GET /state/m3 HTTP/1.1");
    EXPECT_EQ(requestLine(requests[6]), "GET /state/m4 HTTP/1.1");

    const auto entries = recorded();
    ASSERT_EQ(entries.size(), 4u);
    const std::string ids[] = {"standin:m1", "", "standin:m3", "standin:m4"};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].number, to[i]);
        EXPECT_EQ(entries[i].messageId, ids[i]);
        EXPECT_EQ(entries[i].result == journal::kSent, i != 1) << i << ": " << entries[i].result;
    }
    EXPECT_EQ(entries[3].follows, entries[1].id);
}

// At the next start the open records of the send are one job that asks for
// each one's message once a round, the one still open asked for again later.
TEST_F(ProviderWindow, TheNextStartFollowsTheThreeMessagesInOneJob) {
    server.script({answer(200, R"({"id": "m1"})"), answer(200, R"({"id": "m2"})"),
                   answer(200, R"({"id": "m3"})"), answer(200, R"({"state": "queued"})"),
                   answer(200, R"({"state": "queued"})"), answer(200, R"({"state": "queued"})")});
    TfmMain& main = start();
    send(main);
    clock->holdAt(5s);
    ASSERT_TRUE(waitStates({"Pending", "Pending", "Pending"}));
    main.close();
    fixture.stop();
    ASSERT_EQ(journal::Journal(fixture.dataFile("journal.sqlite"), {}).openFollowUps(0).size(), 3u);

    server.script({answer(200, R"({"state": "ok"})"), answer(200, R"({"state": "lost"})"),
                   answer(200, R"({"state": "queued"})")});
    fixture.start();
    ASSERT_TRUE(waitStates({"Delivered", "Failed", "Pending"}));
    EXPECT_EQ(fixture.program->fmMain()->liveJobs(), 1u);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 9u);
    EXPECT_EQ(requestLine(requests[6]), "GET /state/m1 HTTP/1.1");
    EXPECT_EQ(requestLine(requests[7]), "GET /state/m2 HTTP/1.1");
    EXPECT_EQ(requestLine(requests[8]), "GET /state/m3 HTTP/1.1");
    fixture.stop();
}

}  // namespace
