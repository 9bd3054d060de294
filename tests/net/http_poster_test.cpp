#include <gtest/gtest.h>

#include "net/logic/http_exchange.h"
#include "net/tcp_connection.h"

#include "servers/capture_server.h"
#include "servers/tinyproxy.h"
#include "support/temp_folder.h"

using namespace std::chrono_literals;
using Outcome = net::HttpExchange::Outcome;

namespace {

// The poster over real sockets.
class HttpClient : public net::HttpPoster {
public:
    // The base class gets a factory rather than a connection, so it can make one when it needs it.
    explicit HttpClient(net::HttpLimits limits = {})
        : HttpPoster([] { return std::make_shared<net::TcpConnection>(); }, limits) {}
};

// Content-Length counts the five bytes of "hello"; the two must change together.
const std::string kRequest =
    "POST /cgi-bin/sms.pl HTTP/1.0\r\nHost: 127.0.0.1\r\nContent-Length: 5\r\n\r\nhello";

HostPort at(const CaptureServer& server) {
    return {"127.0.0.1", server.port()};
}

TEST(HttpPoster, TheFinalStatusDecidesAndTheRequestArrivesByteForByte) {
    struct Case {
        const char* name;
        CaptureServer::Answer answer;
        Outcome outcome;
    };
    // 102,400 bytes, used once as a body, which is accepted, and once as a header, which is
    // refused.
    const std::string big(100 * 1024, 'x');
    // The line runs between 399 and 400, and a redirect counts as delivered without its Location
    // being visited. A close ends the body properly when no length was given, but with
    // Content-Length: 100 and five bytes received the answer is cut and fails despite its 200.
    const Case cases[] = {
        {"200", CaptureServer::status(200), Outcome::Delivered},
        {"399", CaptureServer::status(399), Outcome::Delivered},
        {"400", CaptureServer::status(400), Outcome::Failed},
        {"302 not followed",
         CaptureServer::reply("HTTP/1.0 302 Found\r\nLocation: http://127.0.0.1:1/\r\n\r\n"),
         Outcome::Delivered},
        {"one byte per read", CaptureServer::reply("HTTP/1.0 200 OK\r\n\r\nfine", 1),
         Outcome::Delivered},
        {"no Content-Length: read to the close",
         CaptureServer::reply("HTTP/1.0 200 OK\r\n\r\n" + big), Outcome::Delivered},
        {"cut before the status line", CaptureServer::reply("HTTP/1.0 2"), Outcome::Failed},
        {"closed with no answer", CaptureServer::reply(""), Outcome::Failed},
        {"cut in the body",
         CaptureServer::reply("HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\nshort"),
         Outcome::Failed},
        {"bad status line", CaptureServer::reply("HTTP/1.0 OK\r\n\r\n"), Outcome::Failed},
        {"header without a colon", CaptureServer::reply("HTTP/1.0 200 OK\r\nOops\r\n\r\n"),
         Outcome::Failed},
        {"a 100 KB header", CaptureServer::reply("HTTP/1.0 200 OK\r\nX: " + big + "\r\n\r\n"),
         Outcome::Failed},
    };
    for (const auto& c : cases) {
        CaptureServer server;
        server.setFallback(c.answer);
        HttpClient client({2s, 5s});
        EXPECT_EQ(client.post(at(server), kRequest), c.outcome) << c.name;
        // The server is new for each case, so exactly one request here also shows that a failed
        // post is not repeated.
        EXPECT_EQ(server.requests(), std::vector<std::string>{kRequest}) << c.name;
    }
}

TEST(HttpPoster, NoConnectionFailsAtOnceWithoutRetrying) {
    std::uint16_t closedPort;
    {
        // Takes a port that was free and gives it up again at the end of the block, so that
        // nothing should be listening there.
        CaptureServer gone;
        closedPort = gone.port();
    }
    HttpClient client;
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(client.post({"127.0.0.1", closedPort}, kRequest), Outcome::Failed);
    // The .invalid domain is reserved and does not resolve, so this post fails at the name and not
    // at the port.
    EXPECT_EQ(client.post({"gateway.invalid", 80}, kRequest), Outcome::Failed);
    EXPECT_EQ(client.lastFault(), "cannot connect");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
}

TEST(HttpPoster, AGatewayThatStallsIsEndedByTheTimeLimit) {
    // One gateway sends nothing, the other stops after the status line: a 200 already received
    // must not count as delivered while the headers are unfinished.
    for (const auto& answer :
         {CaptureServer::stall(), CaptureServer::stall("HTTP/1.0 200 OK\r\n")}) {
        CaptureServer server;
        server.setFallback(answer);
        HttpClient client({2s, 300ms});
        auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(client.post(at(server), kRequest), Outcome::Failed);
        EXPECT_EQ(client.lastFault(), "answer timed out");
        // A shorter time would mean that something other than the 300 ms limit ended the exchange.
        EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
        EXPECT_EQ(server.requests().size(), 1u);
    }
}

class ThroughTinyproxy : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running.
        if (!proxy.running()) {
            GTEST_SKIP() << "tinyproxy did not start (scripts/setup.sh installs it)";
        }
    }
    // The full URL in the request line is the form a proxy expects. Credentials must be empty or a
    // whole header line with its own line break, because the blank line before the body follows at
    // once.
    std::string request(const std::string& credentials) const {
        return "POST http://" + gateway.address() +
               "/cgi-bin/sms.pl HTTP/1.0\r\nHost: 127.0.0.1\r\nContent-Length: 5\r\n" +
               credentials + "\r\nhello";
    }

    // Must stay above the proxy, whose initialiser uses its path: members are built in the order
    // of declaration.
    TempFolder folder;
    Tinyproxy proxy{folder.path(), "bob", "secret"};
    CaptureServer gateway;
};

TEST_F(ThroughTinyproxy, AnAuthorisedPostReachesTheGateway) {
    HttpClient client({2s, 5s});
    EXPECT_EQ(client.post({"127.0.0.1", proxy.port()},
                          request("Proxy-Authorization: Basic Ym9iOnNlY3JldA==\r\n")),
              Outcome::Delivered);
    ASSERT_EQ(gateway.requests().size(), 1u);
    const std::string arrived = gateway.requests().front();
    // The proxy has turned the full URL back into a plain path.
    EXPECT_TRUE(arrived.starts_with("POST /cgi-bin/sms.pl HTTP/1.0\r\n")) << arrived;
    EXPECT_TRUE(arrived.ends_with("\r\n\r\nhello")) << arrived;
    // This header is meant for the proxy alone and must not be passed on.
    EXPECT_EQ(arrived.find("Proxy-Authorization"), std::string::npos) << arrived;
}

TEST_F(ThroughTinyproxy, NoOrWrongCredentialsFailAndNothingReachesTheGateway) {
    HttpClient client({2s, 5s});
    EXPECT_EQ(client.post({"127.0.0.1", proxy.port()}, request("")), Outcome::Failed);
    EXPECT_EQ(client.lastFault(), "HTTP/1.0 407 Proxy Authentication Required");
    EXPECT_EQ(client.lastStatus(), 407);
    // tinyproxy answers a wrong password with 401.
    EXPECT_EQ(client.post({"127.0.0.1", proxy.port()},
                          request("Proxy-Authorization: Basic Ym9iOndyb25n\r\n")),
              Outcome::Failed);
    EXPECT_EQ(gateway.connections(), 0u);
}

}  // namespace
