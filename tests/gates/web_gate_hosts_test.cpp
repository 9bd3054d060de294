/*
 * Posts a one-part message through the operators' web gateway and checks the request line and the
 * Host line that arrive for each way of writing the gateway's address. Each address is tried
 * directly where a server here can answer it, through a capturing proxy that shows the request as
 * it was written, and, where it is running, through tinyproxy, which passes the request on.
 * Addresses that are no hosts must be refused before anything is connected.
 */
#include <gtest/gtest.h>

#include "gates/logic/web_gates.h"
#include "net/logic/http_request.h"
#include "net/tcp_connection.h"
#include "servers/capture_server.h"
#include "servers/tinyproxy.h"
#include "support/recording_context.h"
#include "support/temp_folder.h"

using namespace std::chrono_literals;

namespace {

// "почта.рф" as the settings hold it, in Windows-1251.
const std::string kCyrillicHost = "\xef\xee\xf7\xf2\xe0.\xf0\xf4";

// One part posted through the operators' gateway over real sockets.
std::vector<std::string> post(const std::string& gateway, const net::HttpProxy& proxy = {}) {
    // The default proxy has an empty host, which leaves the settings without a proxy, so
    // post(gateway) goes straight to the gateway.
    Settings settings;
    settings.Proxy = proxy.host;
    settings.Port = proxy.port;
    settings.User = proxy.user;
    settings.Pass = proxy.password;
    auto gate = gates::makeKyivstarGate(settings, gateway);
    RecordingContext context([] { return std::make_shared<net::TcpConnection>(); },
                             {{}, {2s, 5s}, "localhost"});
    return context.run(*gate, {"0501234567", "", "", "Hi", false});
}

// Gives the line from the first occurrence of start up to its CRLF, or an empty string when start
// is absent. In "POST / HTTP/1.0\r\nHost: gw\r\n" the text "Host: " is found at 17 and the next
// CRLF at 25, so the 8 characters "Host: gw" are returned.
std::string lineOf(const std::string& request, const std::string& start) {
    auto at = request.find(start);
    return at == std::string::npos ? std::string()
                                   : request.substr(at, request.find("\r\n", at) - at);
}

const std::vector<std::string> kDelivered = {"started", "Отправлено 0 из 1", "Отправлено 1 из 1",
                                             "finished"};

TEST(WebGateHosts, EachFormOfHostReachesItsGatewayDirectAndThroughProxies) {
    CaptureServer v4;
    CaptureServer v6(true);
    const std::string v4Port = std::to_string(v4.port());
    const std::string v6Port = std::to_string(v6.port());
    struct Case {
        std::string gateway;
        CaptureServer* server;  // null: not reachable here, only through a proxy that captures
        std::string host;       // the Host line: the port only when not 80
        std::string target;     // the proxied request target
    };
    // The Cyrillic name must leave in its ASCII form, each label encoded by itself, both in the
    // Host line and in the proxied target.
    const Case cases[] = {
        {"127.0.0.1:" + v4Port, &v4, "127.0.0.1:" + v4Port, "http://127.0.0.1:" + v4Port},
        {"localhost:" + v4Port, &v4, "localhost:" + v4Port, "http://localhost:" + v4Port},
        {"[::1]:" + v6Port, &v6, "[::1]:" + v6Port, "http://[::1]:" + v6Port},
        {"[::1]", nullptr, "[::1]", "http://[::1]"},
        {"[::1]:80", nullptr, "[::1]", "http://[::1]"},
        {kCyrillicHost, nullptr, "xn--80a1acny.xn--p1ai", "http://xn--80a1acny.xn--p1ai"},
        {kCyrillicHost + ":8080", nullptr, "xn--80a1acny.xn--p1ai:8080",
         "http://xn--80a1acny.xn--p1ai:8080"},
    };
    TempFolder folder;
    Tinyproxy tinyproxy(folder.path(), "bob", "secret");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gateway);
        if (c.server) {
            // The same server serves several cases, so the request is recognised by the count
            // growing by exactly one.
            const std::size_t before = c.server->requests().size();
            EXPECT_EQ(post(c.gateway), kDelivered);
            ASSERT_EQ(c.server->requests().size(), before + 1);
            const std::string arrived = c.server->requests().back();
            // A gateway asked directly gets only the path in the request line; a proxy gets the
            // full address in front of it, as checked below.
            EXPECT_EQ(lineOf(arrived, "POST "), "POST /cgi-bin/sms.pl HTTP/1.0");
            EXPECT_EQ(lineOf(arrived, "Host: "), "Host: " + c.host);
        }
        // A proxy of our own keeps the request exactly as the program wrote it.
        CaptureServer proxy;
        EXPECT_EQ(post(c.gateway, {proxy.address(), "", "", ""}), kDelivered);
        ASSERT_EQ(proxy.requests().size(), 1u);
        const std::string asked = proxy.requests().front();
        EXPECT_EQ(lineOf(asked, "POST "), "POST " + c.target + "/cgi-bin/sms.pl HTTP/1.0");
        EXPECT_EQ(lineOf(asked, "Host: "), "Host: " + c.host);

        if (c.server && tinyproxy.running()) {
            const std::size_t before = c.server->requests().size();
            EXPECT_EQ(
                post(c.gateway, {"127.0.0.1", std::to_string(tinyproxy.port()), "bob", "secret"}),
                kDelivered)
                << tinyproxy.log();
            ASSERT_EQ(c.server->requests().size(), before + 1);
            // Tinyproxy turns the full address back into a path, so the gateway must see the same
            // two lines as without a proxy.
            EXPECT_EQ(lineOf(c.server->requests().back(), "POST "),
                      "POST /cgi-bin/sms.pl HTTP/1.0");
            EXPECT_EQ(lineOf(c.server->requests().back(), "Host: "), "Host: " + c.host);
        }
    }
}

TEST(WebGateHosts, AHostThatIsNoHostIsRefusedWithAProxyAsWithout) {
    CaptureServer proxy;
    TempFolder folder;
    Tinyproxy tinyproxy(folder.path(), "bob", "secret");
    const std::string tinyproxyPort = std::to_string(tinyproxy.port());
    for (const char* gateway : {"127.0.0.1:99999", "sms gw/x y", "gw/cgi-bin", "::1", "[::1]:0",
                                "gw.example:80x", "256.1.1.1"}) {
        for (const net::HttpProxy& via :
             {net::HttpProxy{}, net::HttpProxy{proxy.address(), "", "", ""},
              net::HttpProxy{"127.0.0.1", tinyproxyPort, "bob", "secret"}}) {
            SCOPED_TRACE(std::string(gateway) + " via " + via.host);
            auto events = post(gateway, via);
            // The failure is the only event: not even "started" is shown, so the address is
            // refused before the send begins.
            ASSERT_EQ(events.size(), 1u);
            EXPECT_TRUE(events[0].starts_with("failed: Адрес шлюза")) << events[0];
        }
    }
    // Counts connections and not requests, so a connection opened and dropped without a word would
    // fail the test too.
    EXPECT_EQ(proxy.connections(), 0u);
    if (tinyproxy.running()) {
        EXPECT_EQ(tinyproxy.log().find("Request"), std::string::npos) << tinyproxy.log();
    }
}

}  // namespace
