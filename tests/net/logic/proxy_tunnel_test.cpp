/*
 * Checks how a tunnel is opened through an HTTP proxy with CONNECT, and how a fetch then runs
 * inside it. A link in memory plays both the proxy and the server: it feeds prepared chunks to the
 * reader and records the bytes, the address and the start of TLS for the test to compare. The
 * tests go from the proxy's answer and the request's text to refused input, then to a whole fetch,
 * and end with the route read from the proxy settings. Each case gets a new link, as reading uses
 * up its chunks.
 */
#include "net/logic/proxy_tunnel.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "net/logic/http_fetch.h"
#include "support/fake_link.h"

using namespace net;
using Failure = TunnelResult::Failure;

namespace {

// A proxy and the server behind it in memory: each read hands over the next
// chunk; after the last one the link closes, or stays silent. It keeps what
// was written, where it connected, and where TLS started in the bytes.
class ChunkLink final : public FakeLink {
public:
    // silentAfter picks what a read meets once the chunks run out: a timeout if true, a closed
    // connection if false.
    explicit ChunkLink(std::deque<std::string> chunks, bool silentAfter = false)
        : chunks_(std::move(chunks)), silentAfter_(silentAfter) {}

    bool connectTo(const std::string& host, std::uint16_t port, Duration) override {
        connected = {host, port};
        return true;
    }
    // The handshake itself writes nothing here, so tlsAt is exactly the count of bytes sent in the
    // clear before it.
    bool startTls(const TlsPeer& peer, Duration) override {
        tlsName = peer.name;
        tlsAt = written.size();
        return true;
    }
    bool writeAll(std::string_view bytes, Duration) override {
        written += bytes;
        return true;
    }
    // One chunk per call, appended to what the caller already holds. That lets a case put a read
    // boundary in the middle of a status line or a CR LF pair.
    bool readSome(std::string& out, Duration) override {
        if (chunks_.empty()) {
            return fail(silentAfter_ ? NetError::Timeout : NetError::Closed);
        }
        out += chunks_.front();
        chunks_.pop_front();
        return true;
    }
    void abort() override {}
    // A name without an entry comes back as it was. A non-ASCII host that is not in the map
    // therefore stays non-ASCII, which is how the "no lookup form" case gets its refusal.
    std::string lookupName(const std::string& host) const override {
        auto known = names.find(host);
        return known == names.end() ? host : known->second;
    }

    std::map<std::string, std::string> names;
    HostPort connected;
    std::string written;
    std::string tlsName;
    // npos stands for TLS not started, which differs from 0, TLS started before any byte.
    std::size_t tlsAt = std::string::npos;

private:
    std::deque<std::string> chunks_;
    bool silentAfter_;
};

// Each byte a read of its own.
std::deque<std::string> bytewise(const std::string& text) {
    std::deque<std::string> out;
    for (char c : text) {
        out.emplace_back(1, c);
    }
    return out;
}

// The link in memory does not wait, so a silent proxy shows up at once and not after five seconds.
const HttpLimits kLimits{std::chrono::seconds(5), std::chrono::seconds(5)};

TEST(ProxyTunnel, TheProxysAnswerDecidesHoweverItsBytesCome) {
    struct Case {
        const char* name;
        std::deque<std::string> chunks;
        Failure failure;
        int status;
        std::string detail;
        // Has a default, so the cases that end in a closed link can leave it out.
        bool silentAfter = false;
    };
    const std::string established = "HTTP/1.1 200 Connection established\r\n\r\n";
    // Status stays 0 until a whole answer has been read, so a cut in the headers gives 0 even
    // after a "200" line. An interim 100 is passed over and the 200 behind it counts. The body
    // after a 407 does no harm, but bytes after a 200 make the tunnel Broken: nothing may come
    // from the server before TLS has begun. The last case sends 71680 bytes without a blank line
    // and expects Broken, not Closed, so the reader has to stop at a size limit of its own.
    const Case cases[] = {
        {"200", {established}, Failure::None, 200, "HTTP/1.1 200 Connection established"},
        {"200 with headers",
         {"HTTP/1.0 200 OK\r\nProxy-Agent: tinyproxy/1.11.1\r\nContent-Length: 0\r\n\r\n"},
         Failure::None,
         200,
         "HTTP/1.0 200 OK"},
        {"200 a byte at a time", bytewise(established), Failure::None, 200,
         "HTTP/1.1 200 Connection established"},
        {"200 with bare line feeds",
         {"HTTP/1.0 200 OK\nVia: x\n\n"},
         Failure::None,
         200,
         "HTTP/1.0 200 OK"},
        {"an interim answer first",
         {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n", "\r\n"},
         Failure::None,
         200,
         "HTTP/1.1 200 OK"},
        {"407",
         {"HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic "
          "realm=\"p\"\r\nContent-Length: 6\r\n\r\ndenied"},
         Failure::LoginWanted,
         407,
         "HTTP/1.1 407 Proxy Authentication Required"},
        {"401 for a wrong password",
         {"HTTP/1.0 401 Unauthorized\r\n\r\n"},
         Failure::LoginWanted,
         401,
         "HTTP/1.0 401 Unauthorized"},
        {"403",
         {"HTTP/1.0 403 Access violation\r\n\r\n"},
         Failure::Refused,
         403,
         "HTTP/1.0 403 Access violation"},
        {"502 split across reads",
         {"HTTP/1.1 50", "2 Bad Gate", "way\r\nContent-Type: text/html\r", "\n\r\n<html>"},
         Failure::Refused,
         502,
         "HTTP/1.1 502 Bad Gateway"},
        {"a status line of control characters shown without them",
         {"HTTP/1.1 502 Bad\x1b[31m Gateway\x07\r\n\r\n"},
         Failure::Refused,
         502,
         "HTTP/1.1 502 Bad[31m Gateway"},
        {"cut in the status line", {"HTTP/1.1 200 Conn"}, Failure::Closed, 0, ""},
        {"cut in the headers", {"HTTP/1.1 200 OK\r\nVia: x\r\n"}, Failure::Closed, 0, ""},
        {"closed at once", {}, Failure::Closed, 0, ""},
        {"silent", {}, Failure::Timeout, 0, "", true},
        {"the server's bytes past the answer",
         {"HTTP/1.1 200 OK\r\n\r\n\x16\x03\x01"},
         Failure::Broken,
         200,
         "bytes past the proxy's answer: HTTP/1.1 200 OK"},
        {"no HTTP answer",
         {"SSH-2.0-OpenSSH_9.2\r\n\r\n"},
         Failure::Broken,
         0,
         "not an HTTP answer: SSH-2.0-OpenSSH_9.2"},
        {"headers without an end",
         {std::string(70 * 1024, 'x')},
         Failure::Broken,
         0,
         "the proxy's answer has no end"},
    };
    for (const auto& c : cases) {
        ChunkLink link(c.chunks, c.silentAfter);
        // The empty braces are the login: no user, so no Proxy-Authorization line in the request
        // checked below.
        TunnelResult result = openTunnel(link, "example.com", 443, {}, kLimits);
        EXPECT_EQ(result.failure, c.failure) << c.name;
        EXPECT_EQ(result.open(), c.failure == Failure::None) << c.name;
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_EQ(result.detail, c.detail) << c.name;
        // The request is the same whatever the answer, and nothing more is written after a
        // refusal.
        EXPECT_EQ(link.written, "CONNECT example.com:443 HTTP/1.1\r\nHost: example.com:443\r\n\r\n")
            << c.name;
    }
}

TEST(ProxyTunnel, TheRequestNamesTheHostInItsLookupFormAndSignsInWithBasic) {
    struct Case {
        const char* name;
        std::string host;
        std::uint16_t port;
        ProxyLogin login;
        std::string request;
    };
    // The target stands in the request line and in Host, both times with its port, even 443. An
    // IPv6 address is passed bare and gets its brackets here. The password "s3cr:et" may hold a
    // colon, since Basic splits at the first one, but without a user no login is sent at all.
    const Case cases[] = {
        {"no login",
         "example.com",
         443,
         {},
         "CONNECT example.com:443 HTTP/1.1\r\nHost: example.com:443\r\n\r\n"},
        {"a login",
         "10.0.0.7",
         8443,
         {"bob", "s3cr:et"},
         "CONNECT 10.0.0.7:8443 HTTP/1.1\r\nHost: 10.0.0.7:8443\r\nProxy-Authorization: Basic "
         "Ym9iOnMzY3I6ZXQ=\r\n\r\n"},
        {"a password without a user is not sent",
         "example.com",
         443,
         {"", "secret"},
         "CONNECT example.com:443 HTTP/1.1\r\nHost: example.com:443\r\n\r\n"},
        {"IPv6", "::1", 443, {}, "CONNECT [::1]:443 HTTP/1.1\r\nHost: [::1]:443\r\n\r\n"},
        {"a Cyrillic name as the resolver knows it",
         "\xef\xf0\xe8\xec\xe5\xf0.\xf0\xf4",
         443,
         {},
         "CONNECT xn--e1afmkfd.xn--p1ai:443 HTTP/1.1\r\nHost: xn--e1afmkfd.xn--p1ai:443\r\n\r\n"},
    };
    for (const auto& c : cases) {
        ChunkLink link({"HTTP/1.1 200 OK\r\n\r\n"});
        // Set for every case; the ASCII hosts have no entry and go out unchanged.
        link.names["\xef\xf0\xe8\xec\xe5\xf0.\xf0\xf4"] = "xn--e1afmkfd.xn--p1ai";
        EXPECT_TRUE(openTunnel(link, c.host, c.port, c.login, kLimits).open()) << c.name;
        EXPECT_EQ(link.written, c.request) << c.name;
    }
}

TEST(ProxyTunnel, AHostOrUserThatWouldBreakTheRequestIsRefusedBeforeAnyByte) {
    struct Case {
        const char* name;
        std::string host;
        ProxyLogin login;
        Failure failure;
    };
    // The host must be a bare name or address. A port or brackets are refused because openTunnel
    // adds them itself: "example.com:80" with port 443 would otherwise name two ports. A colon or
    // line end in the user gives BadLogin, so a caller can tell which setting is at fault.
    const Case cases[] = {
        {"a line end in the host", "example.com\r\nX-Evil: 1", {}, Failure::BadHost},
        {"a blank in the host", "example.com 443", {}, Failure::BadHost},
        {"a leading blank", " example.com", {}, Failure::BadHost},
        {"a port in the host", "example.com:80", {}, Failure::BadHost},
        {"a path in the host", "example.com/x", {}, Failure::BadHost},
        {"brackets in the host", "[::1]", {}, Failure::BadHost},
        {"no lookup form", "\xe0\xe1.com", {}, Failure::BadHost},
        {"empty", "", {}, Failure::BadHost},
        {"a colon in the user", "example.com", {"bob:x", "p"}, Failure::BadLogin},
        {"a line end in the user", "example.com", {"bob\r\nX: 1", "p"}, Failure::BadLogin},
    };
    for (const auto& c : cases) {
        // The link stands ready to answer 200, so a failure here can come just from the check of
        // the input.
        ChunkLink link({"HTTP/1.1 200 OK\r\n\r\n"});
        EXPECT_EQ(openTunnel(link, c.host, 443, c.login, kLimits).failure, c.failure) << c.name;
        // An empty record shows that the check runs before the first write, not after part of the
        // request has gone.
        EXPECT_EQ(link.written, "") << c.name;
    }
}

TEST(ProxyTunnel, AFetchThroughTheProxyStartsTlsWithTheServerAfterTheTunnel) {
    const std::string request = "GET /status HTTP/1.0\r\nHost: sms.example:8443\r\n\r\n";
    HttpTarget target;
    target.server = {"sms.example", 8443};
    target.tls = true;
    // The proxy's address comes first, then the login for it. The server is named in the target
    // alone.
    ProxyRoute route{{"proxy.lan", 3128}, {"bob", "secret"}};
    const std::string tunnel =
        "CONNECT sms.example:8443 HTTP/1.1\r\nHost: sms.example:8443\r\nProxy-Authorization: "
        "Basic Ym9iOnNlY3JldA==\r\n\r\n";

    // The first chunk is the proxy's answer to CONNECT, the second the server's answer to the GET.
    // Status 202 and the body "ok" below must come from the second.
    ChunkLink link({"HTTP/1.1 200 Connection established\r\n\r\n",
                    "HTTP/1.0 202 Accepted\r\nContent-Length: 2\r\n\r\nok"});
    HttpResult result = fetchThroughProxy(link, route, target, request, kLimits);
    EXPECT_EQ(result.failure, HttpResult::Failure::None);
    EXPECT_EQ(result.status, 202);
    EXPECT_EQ(result.body, "ok");
    EXPECT_EQ(link.connected, (HostPort{"proxy.lan", 3128}));
    // The tunnel request goes first and the GET follows unchanged, without the proxy's login in
    // it.
    EXPECT_EQ(link.written, tunnel + request);
    // TLS is set up with the server's name, not the proxy's, as the certificate to check belongs
    // to the server.
    EXPECT_EQ(link.tlsName, "sms.example");
    // TLS starts right after the CONNECT bytes, so the whole GET goes inside it.
    EXPECT_EQ(link.tlsAt, tunnel.size());

    ChunkLink refused({"HTTP/1.1 407 Proxy Authentication Required\r\n\r\n"});
    result = fetchThroughProxy(refused, route, target, request, kLimits);
    // A failed tunnel is reported as Proxy, with the reason in result.tunnel and the proxy's own
    // status and line passed on.
    EXPECT_EQ(result.failure, HttpResult::Failure::Proxy);
    EXPECT_EQ(result.tunnel, Failure::LoginWanted);
    EXPECT_EQ(result.status, 407);
    EXPECT_EQ(result.detail, "HTTP/1.1 407 Proxy Authentication Required");
    // Speaks of the caller's request, not of the CONNECT bytes, which did go out as the next check
    // shows.
    EXPECT_FALSE(result.written);
    EXPECT_EQ(refused.written, tunnel);
    EXPECT_EQ(refused.tlsAt, std::string::npos);
}

TEST(ProxyTunnel, TheRouteComesFromTheProxySettingsAsTheWebGatesReadThem) {
    struct Case {
        const char* name;
        HttpProxy proxy;
        std::optional<HostPort> at;
    };
    // The text's own port beats the box, so "proxy.lan:8080" with "3128" gives 8080. Brackets are
    // taken off: "[::1]" becomes ::1 in the route. A missing host, a missing port or a blank in
    // the name gives no route.
    const Case cases[] = {
        {"host and port box", {"proxy.lan", "3128", "bob", "pw"}, HostPort{"proxy.lan", 3128}},
        {"the text's port wins", {"proxy.lan:8080", "3128", "", ""}, HostPort{"proxy.lan", 8080}},
        {"IPv6", {"[::1]", "3128", "", ""}, HostPort{"::1", 3128}},
        {"no port", {"proxy.lan", "", "", ""}, std::nullopt},
        {"no host", {"", "3128", "bob", "pw"}, std::nullopt},
        {"no host name", {"proxy lan", "3128", "", ""}, std::nullopt},
    };
    for (const auto& c : cases) {
        auto route = proxyRoute(c.proxy);
        // Stops the test on a mismatch, since *c.at below needs a value whenever there is a route.
        ASSERT_EQ(route.has_value(), c.at.has_value()) << c.name;
        if (route) {
            EXPECT_EQ(route->proxy, *c.at) << c.name;
            EXPECT_EQ(route->login.user, c.proxy.user) << c.name;
            EXPECT_EQ(route->login.password, c.proxy.password) << c.name;
        }
    }
}

}  // namespace
