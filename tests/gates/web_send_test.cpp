/*
 * Runs web sends against local servers and checks two things: the events the report collects and
 * the bytes that reach the wire. A snapshot holds the gate, message, gateway and proxy; counted()
 * fills in its part length and part count, runWebSend posts the parts, and the capture server
 * keeps the requests for comparison. The fixture's server, headers and client live for a whole
 * test, so a second send meets whatever the first left in the headers. The last test stands
 * outside the fixture and goes through a real tinyproxy process.
 */
#include "gates/logic/web_send.h"

#include <gtest/gtest.h>

#include "app/logic/message_counts.h"
#include "gates/logic/gate_table.h"
#include "net/http_client.h"
#include "servers/capture_server.h"
#include "servers/tinyproxy.h"
#include "support/recording_report.h"
#include "support/temp_folder.h"

using namespace std::chrono_literals;
using namespace gates;

namespace {

// The counts the window gives a send that starts now.
WebSnapshot counted(WebSnapshot s) {
    // The reserve depends on the gate and the two message flags, so both must be set before this
    // runs. With both flags off, the tests below show parts of 150 characters for gtKyivstar and
    // 128 for gtOrbis. Since just the gate and message are read, counting a snapshot twice gives
    // the same result.
    s.partLength =
        counts::kSmsLength - reserveOf(s.gate, {0, 0, s.message.cyrillic, s.message.numeric});
    s.partCount = counts::partCount(s.message.text, s.partLength);
    return s;
}

using Events = std::vector<std::string>;

// The body of a captured request.
std::string bodyOf(const std::string& request) {
    // The headers end at the first blank line; the 4 skips its "\r\n\r\n". The request must
    // contain one.
    return request.substr(request.find("\r\n\r\n") + 4);
}

// The search resumes one character after each match, so overlapping matches count too: "aa" occurs
// twice in "aaa".
std::size_t occurrences(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1)) {
        ++n;
    }
    return n;
}

class WebSend : public ::testing::Test {
protected:
    WebSnapshot snapshot(TGate gate, std::string text, std::string gateway = {}) {
        WebSnapshot s;
        s.gate = gate;
        // Both flags are off, so the text goes out without a "(1)" label and the whole part length
        // is free for it.
        s.message = {"0501234567", false, false, std::move(text)};
        s.gateway = gateway.empty() ? server.address() : gateway;
        return counted(s);
    }
    // A new report for each call keeps the events of one send apart from the next, while the
    // headers and the client carry over.
    Events send(const WebSnapshot& s) {
        RecordingReport report;
        runWebSend(counted(s), headers, client, report);
        return report.events();
    }

    CaptureServer server;
    net::HttpClientHeaders headers;
    net::HttpClient client{{2s, 5s}};
};

TEST_F(WebSend, EveryPartGoesOutLastFirstWithItsProgress) {
    // 151 characters are one more than a part holds, so the second part is the single "b", and it
    // is posted first.
    Events events = send(snapshot(TGate::gtKyivstar, std::string(150, 'a') + "b"));
    EXPECT_EQ(events, (Events{"started", "Отправлено 0 из 2", "Отправлено 1 из 2",
                              "Отправлено 2 из 2", "finished"}));
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    // The len field is 160 less the part's length: 159 for the one "b", 10 for the 150 letters of
    // the other part.
    EXPECT_EQ(bodyOf(requests[0]), "to_addr=0501234567&dcs=0&new_body=b&len=159");
    EXPECT_EQ(bodyOf(requests[1]),
              "to_addr=0501234567&dcs=0&new_body=" + std::string(150, 'a') + "&len=10");
    EXPECT_TRUE(requests[0].starts_with("POST /cgi-bin/sms.pl HTTP/1.0\r\n"));
}

TEST_F(WebSend, AFailureAtTheSecondOfThreePostsLeavesTheRestUnsent) {
    // The answers are used in order: the first post is accepted and the second refused.
    server.script({CaptureServer::status(200), CaptureServer::status(400)});
    Events events = send(snapshot(TGate::gtOrbis, std::string(300, 'x')));
    // The count stops at the one accepted post, and "finished" still follows the failure, so a
    // listener can rely on it as the end.
    EXPECT_EQ(events, (Events{"started", "Отправлено 0 из 3", "Отправлено 1 из 3",
                              std::string("failed: ") + kWebSendFailure, "finished"}));
    auto requests = server.requests();
    // Two requests, not one: the refused post did reach the server. The third part was not tried.
    ASSERT_EQ(requests.size(), 2u);
    // 300 characters split into 128, 128 and 44. The 44 go first, and 160 - 44 gives 116.
    EXPECT_EQ(bodyOf(requests[0]), "num=0501234567&kolvo=116&mes=" + std::string(44, 'x'));
    EXPECT_TRUE(requests[1].starts_with("POST /cgi-bin/sms/sms.pl HTTP/1.0\r\n"));
}

// The three sends share one headers object and alternate between gates, so a send that appended
// its lines without replacing the old ones would show duplicates from the second request on.
TEST_F(WebSend, ASecondSendOnEitherGateAddsNoHeaderLineTwice) {
    send(snapshot(TGate::gtKyivstar, "one"));
    send(snapshot(TGate::gtOrbis, "two"));
    send(snapshot(TGate::gtKyivstar, "three"));
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    for (const auto& request : requests) {
        EXPECT_EQ(occurrences(request, "Accept-Language: ie-ee,ru;q=0.5\r\n"), 1u) << request;
        EXPECT_EQ(occurrences(request, "Accept-Encoding: gzip, deflate\r\n"), 1u) << request;
    }
    // Compared up to Content-Length, because the bodies "one" and "three" differ in length.
    EXPECT_EQ(requests[0].substr(0, requests[0].find("Content-Length")),
              requests[2].substr(0, requests[2].find("Content-Length")));
}

TEST_F(WebSend, ThroughAProxyTheRequestNamesTheGatewayAndCarriesTheCredentials) {
    // The capture server stands for the proxy here, to show the very bytes.
    WebSnapshot s = snapshot(TGate::gtOrbis, "Hi", "sms.example:8080");
    // The address already carries its port, and that port is used: the send arrives although the
    // separate port field says "1".
    s.proxy = {server.address(), "1", "user", ""};
    EXPECT_EQ(send(s).back(), "finished");
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    // A proxy needs the full URL in the request line, while Host gives the name without the port.
    // The credentials are the Base64 of "user:", where the colon stays even with an empty
    // password. The length 31 is that of the body in the last line.
    EXPECT_EQ(requests[0],
              "POST http://sms.example:8080/cgi-bin/sms/sms.pl HTTP/1.0\r\n"
              "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, "
              "application/vnd.ms-excel, application/msword, */*\r\n"
              "Accept-Language: ie-ee,ru;q=0.5\r\n"
              "Content-Type: application/x-www-form-urlencoded\r\n"
              "Accept-Encoding: gzip, deflate\r\n"
              "User-Agent:  Mozilla/4.0 (compatible; MSIE 6.0; Windows 98; Win 9x 4.90)\r\n"
              "Host: sms.example\r\n"
              "Pragma: no-cache\r\n"
              "Content-Length: 31\r\n"
              "Proxy-Authorization: Basic dXNlcjo=\r\n"
              "\r\n"
              "num=0501234567&kolvo=158&mes=Hi");
}

TEST_F(WebSend, FailuresBeforeAnyAnswer) {
    struct Case {
        const char* name;
        WebSnapshot snapshot;
        Events events;
    };
    const std::string failure = std::string("failed: ") + kWebSendFailure;
    WebSnapshot badUser = snapshot(TGate::gtKyivstar, "x");
    badUser.proxy = {server.address(), "", "us:er", "pw"};
    WebSnapshot noPort = snapshot(TGate::gtKyivstar, "x");
    noPort.proxy = {"127.0.0.1", "", "", ""};
    WebSnapshot proxyDown = snapshot(TGate::gtOrbis, "x");
    {
        // The server ends with this block, so its address is left naming a port where nobody
        // listens.
        CaptureServer gone;
        proxyDown.proxy = {gone.address(), "", "", ""};
    }
    // The first three cases fail while connecting, after "started" and the zero count. The last
    // two are refused beforehand, so "started" is missing, but "finished" still comes.
    const Case cases[] = {
        {"unresolvable gateway",
         snapshot(TGate::gtKyivstar, "x", "sms.invalid"),
         {"started", "Отправлено 0 из 1", failure, "finished"}},
        {"a proxy without a port", noPort, {"started", "Отправлено 0 из 1", failure, "finished"}},
        {"the proxy down", proxyDown, {"started", "Отправлено 0 из 1", failure, "finished"}},
        {"a line break in the gateway",
         snapshot(TGate::gtOrbis, "x", "sms.example\r\nX: y"),
         {"failed: " + *net::refusalOf({"\r", "", {}}), "finished"}},
        {"a colon in the proxy user",
         badUser,
         {"failed: Имя пользователя прокси не может содержать двоеточие", "finished"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(send(c.snapshot), c.events) << c.name;
    }
    // Several cases name this server as the gateway behind an unusable proxy. No connection here
    // means the send did not fall back to going direct.
    EXPECT_EQ(server.connections(), 0u);
}

TEST_F(WebSend, AGatewayThatStallsFailsTheSendAtTheTimeLimit) {
    server.setFallback(CaptureServer::stall());
    // Same as the fixture's client but with the second limit cut from 5 s to 300 ms, so the
    // stalled answer ends the test quickly.
    net::HttpClient quick({2s, 300ms});
    RecordingReport report;
    runWebSend(snapshot(TGate::gtOrbis, "x"), headers, quick, report);
    EXPECT_EQ(report.events(), (Events{"started", "Отправлено 0 из 1",
                                       std::string("failed: ") + kWebSendFailure, "finished"}));
}

TEST(WebSendThroughTinyproxy, BothGatesPostThroughARealProxyAndA407FailsOnce) {
    TempFolder folder;
    Tinyproxy proxy(folder.path(), "bob", "secret");
    if (!proxy.running()) {
        GTEST_SKIP() << "tinyproxy did not start (scripts/setup.sh installs it)";
    }
    CaptureServer gateway;
    net::HttpClientHeaders headers;
    net::HttpClient client({2s, 5s});
    for (TGate gate : {TGate::gtKyivstar, TGate::gtOrbis}) {
        WebSnapshot s{gate,
                      {"+380", false, true, "a b"},
                      gateway.address(),
                      {"127.0.0.1:" + std::to_string(proxy.port()), "1", "bob", "secret"}};
        RecordingReport report;
        runWebSend(counted(s), headers, client, report);
        auto events = report.events();
        EXPECT_EQ(events.back(), "finished");
        EXPECT_EQ(events.end()[-2], "Отправлено 1 из 1");
    }
    auto requests = gateway.requests();
    ASSERT_EQ(requests.size(), 2u);
    // The second flag adds the "(1)" label, which len leaves out: 160 less the three characters of
    // "a b" is 157. The space becomes "+", while the plus of the number goes out as it is.
    EXPECT_EQ(bodyOf(requests[0]), "to_addr=+380&dcs=0&new_body=(1)a+b&len=157");
    EXPECT_EQ(bodyOf(requests[1]), "num=+380&kolvo=157&mes=(1)a+b");

    // 200 characters make two parts. The proxy turns down the first post for its wrong password,
    // and the second is not tried, so one failure is reported.
    WebSnapshot refused{TGate::gtOrbis,
                        {"1", false, false, std::string(200, 'z')},
                        gateway.address(),
                        {"127.0.0.1", std::to_string(proxy.port()), "bob", "wrong"}};
    RecordingReport report;
    runWebSend(counted(refused), headers, client, report);
    EXPECT_EQ(report.events(), (Events{"started", "Отправлено 0 из 2",
                                       std::string("failed: ") + kWebSendFailure, "finished"}));
    // Still the two requests from the loop: the refused send got no further than the proxy.
    EXPECT_EQ(gateway.requests().size(), 2u);
}

}  // namespace
