/*
 * Fetches a health page from loopback servers through a proxy started for each test, and compares
 * what the client reports with what the servers received. The servers are made before the proxy,
 * because its constructor takes the list of ports it may open. Each fetch goes through
 * fetchHealth, whose result tells whether the proxy, the certificate check or nothing failed.
 * Where the certificates cannot be made or tinyproxy does not start, the tests are skipped and do
 * not fail.
 */
#include <gtest/gtest.h>

#include "net/logic/http_fetch.h"
#include "net/tcp_connection.h"

#include "servers/phone_server.h"
#include "servers/test_certificates.h"
#include "servers/tinyproxy.h"
#include "support/temp_folder.h"

using namespace std::chrono_literals;
using Failure = net::HttpResult::Failure;

// HTTPS and HTTP through Debian's tinyproxy with CONNECT, to servers on
// loopback: TLS runs with the server itself, its certificate checked.
namespace {

const net::HttpLimits kLimits{5s, 10s};

// The tests also use this text as the expected request, so a change here changes both what is sent
// and what is compared.
std::string health(std::uint16_t port) {
    return "GET /health HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
           "\r\nConnection: close\r\n\r\n";
}

// Each call connects through a link of its own, so nothing from an earlier fetch, such as a login
// or a TLS session, carries over to the next.
net::HttpResult fetchHealth(std::uint16_t proxy, const net::ProxyLogin& login, std::uint16_t server,
                            bool tls) {
    net::HttpTarget target;
    target.server = {"127.0.0.1", server};
    target.tls = tls;
    target.caFile = TestCertificates::get().caFile();
    net::TcpConnection link;
    return net::fetchThroughProxy(link, {{"127.0.0.1", proxy}, login}, target, health(server),
                                  kLimits);
}

class ThroughTunnel : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test's body from running, so the bodies use the certificates
        // without asking again.
        if (!TestCertificates::get().made()) {
            GTEST_SKIP() << "openssl made no test certificates";
        }
    }
};

TEST_F(ThroughTunnel, TheServersCertificateIsVerifiedThroughTheTunnel) {
    const auto& certificates = TestCertificates::get();
    PhoneServer good(certificates.tls("good"));
    PhoneServer other(certificates.tls("other"));
    PhoneServer plain;
    ASSERT_TRUE(good.running() && other.running() && plain.running());
    TempFolder folder;
    // All three ports are open at the proxy, so a failure below comes from beyond it.
    Tinyproxy proxy(folder.path(), "bob", "secret", {good.port(), other.port(), plain.port()});
    if (!proxy.running()) {
        GTEST_SKIP() << "tinyproxy did not start (scripts/setup.sh installs it)";
    }
    const net::ProxyLogin login{"bob", "secret"};

    net::HttpResult result = fetchHealth(proxy.port(), login, good.port(), true);
    EXPECT_EQ(result.failure, Failure::None) << result.detail;
    EXPECT_EQ(result.status, 200);
    ASSERT_EQ(good.requests().size(), 1u);
    // The server gets the request byte for byte, with no trace of the proxy or its login.
    EXPECT_EQ(good.requests()[0], health(good.port()));

    result = fetchHealth(proxy.port(), login, other.port(), true);
    EXPECT_EQ(result.failure, Failure::Certificate);
    EXPECT_EQ(result.certificate, net::CertificateProblem::OtherHost);
    // The certificate is checked before the request is written, so the server has nothing to
    // record.
    EXPECT_TRUE(other.requests().empty());

    result = fetchHealth(proxy.port(), login, plain.port(), false);
    EXPECT_EQ(result.failure, Failure::None) << result.detail;
    EXPECT_EQ(result.status, 200);
    ASSERT_EQ(plain.requests().size(), 1u);
    EXPECT_EQ(plain.requests()[0], health(plain.port()));
}

TEST_F(ThroughTunnel, TheProxysRefusalIsToldAndNothingReachesTheServer) {
    PhoneServer server(TestCertificates::get().tls("good"));
    PhoneServer elsewhere(TestCertificates::get().tls("good"));
    ASSERT_TRUE(server.running() && elsewhere.running());
    TempFolder folder;
    // Only the first server's port is listed: the second one runs too, so its case can fail only
    // by the proxy's refusal.
    Tinyproxy proxy(folder.path(), "bob", "secret", {server.port()});
    if (!proxy.running()) {
        GTEST_SKIP() << "tinyproxy did not start (scripts/setup.sh installs it)";
    }
    struct Case {
        const char* name;
        net::ProxyLogin login;
        std::uint16_t port;
        net::TunnelResult::Failure tunnel;
        int status;
    };
    // Both 407 and 401 must come out as LoginWanted, while 403 is Refused; the status is the
    // proxy's own, as no server is reached.
    const Case cases[] = {
        {"no login", {}, server.port(), net::TunnelResult::Failure::LoginWanted, 407},
        {"a wrong password",
         {"bob", "wrong"},
         server.port(),
         net::TunnelResult::Failure::LoginWanted,
         401},
        {"a port the proxy does not open",
         {"bob", "secret"},
         elsewhere.port(),
         net::TunnelResult::Failure::Refused,
         403},
    };
    for (const auto& c : cases) {
        net::HttpResult result = fetchHealth(proxy.port(), c.login, c.port, true);
        EXPECT_EQ(result.failure, Failure::Proxy) << c.name;
        EXPECT_EQ(result.tunnel, c.tunnel) << c.name;
        EXPECT_EQ(result.status, c.status) << c.name << ": " << result.detail;
        EXPECT_FALSE(result.written) << c.name;
    }
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(elsewhere.requests().empty());
}

}  // namespace
