/*
 * Checks a TcpConnection against a scripted server on loopback: talk in both directions, the
 * peer's close, failed connects, timeouts and aborts, in plain reads and in the TLS handshake. A
 * failed call returns false and leaves its reason in error(), so the tests check both in turn. The
 * last test needs no server, as it only turns host names into the form that is looked up.
 */
#include "net/tcp_connection.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "servers/scripted_server.h"

using namespace std::chrono_literals;
using net::NetError;
using net::TcpConnection;
using Answer = ScriptedServer::Answer;

namespace {

// Reads until the text holds want or the connection fails.
std::string readUntil(TcpConnection& c, const std::string& want) {
    std::string got;
    // The 2 s limit starts again with each read; a failure returns the text received up to then.
    while (got.find(want) == std::string::npos && c.readSome(got, 2s)) {
    }
    return got;
}

}  // namespace

TEST(TcpConnection, TalksBothWaysAndSeesTheClose) {
    ScriptedServer server({"hello\r\n", true}, [](const auto&) {
        return Answer{"bye\r\n", false, true};
    });
    TcpConnection c;
    EXPECT_EQ(c.localAddress(), "");
    ASSERT_TRUE(c.connectTo("127.0.0.1", server.port(), 2s));
    EXPECT_EQ(c.localAddress(), "127.0.0.1");
    EXPECT_EQ(readUntil(c, "\r\n"), "hello\r\n");
    ASSERT_TRUE(c.writeAll("QUIT\r\n", 2s));
    EXPECT_EQ(readUntil(c, "\r\n"), "bye\r\n");
    std::string rest;
    // The peer's close is told only after its last bytes have been read, and as an error.
    EXPECT_FALSE(c.readSome(rest, 2s));
    EXPECT_EQ(c.error(), NetError::Closed);
    EXPECT_EQ(server.commands(), std::vector<std::string>{"QUIT"});
}

TEST(TcpConnection, ConnectFailures) {
    TcpConnection c;
    std::uint16_t closedPort;
    {
        // The block ends the server's life, which leaves a port number that was valid a moment ago
        // and has no listener now.
        ScriptedServer gone(ScriptedServer::greeting220(), ScriptedServer::willing);
        closedPort = gone.port();
    }
    EXPECT_FALSE(c.connectTo("127.0.0.1", closedPort, 2s));
    EXPECT_EQ(c.error(), NetError::Unreachable);
    // The ending .invalid is reserved never to resolve, so the lookup fails on any network; it
    // gives the same error as a refused connection.
    EXPECT_FALSE(c.connectTo("no-such-host.invalid", 25, 5s));
    EXPECT_EQ(c.error(), NetError::Unreachable);
}

TEST(TcpConnection, SilentPeerRunsOutOfTimeAndAbortEndsAWait) {
    ScriptedServer server({"", false, false, true}, ScriptedServer::willing);
    TcpConnection c;
    ASSERT_TRUE(c.connectTo("127.0.0.1", server.port(), 2s));
    std::string got;
    EXPECT_FALSE(c.readSome(got, 100ms));
    EXPECT_EQ(c.error(), NetError::Timeout);

    std::thread aborter([&c] {
        std::this_thread::sleep_for(50ms);
        c.abort();
    });
    EXPECT_FALSE(c.readSome(got, 30s));
    aborter.join();
    EXPECT_EQ(c.error(), NetError::Aborted);
    EXPECT_FALSE(c.writeAll("QUIT\r\n", 1s));
    // The connection object still exists here, so the server sees the end through the abort and
    // not through a destructor.
    EXPECT_TRUE(server.waitForClientClose());
}

TEST(TcpConnection, AStalledTlsHandshakeRunsOutOfTimeOrIsAborted) {
    ScriptedServer server({"", false, false, true}, ScriptedServer::willing);
    TcpConnection c;
    ASSERT_TRUE(c.connectTo("127.0.0.1", server.port(), 2s));
    // The server accepts but never answers the handshake, so the time limit has to cover that wait
    // too.
    EXPECT_FALSE(c.startTls({"127.0.0.1", ""}, 100ms));
    EXPECT_EQ(c.error(), NetError::Timeout);

    TcpConnection d;
    ASSERT_TRUE(d.connectTo("127.0.0.1", server.port(), 2s));
    std::thread aborter([&d] {
        std::this_thread::sleep_for(50ms);
        d.abort();
    });
    auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(d.startTls({"127.0.0.1", ""}, 30s));
    aborter.join();
    EXPECT_EQ(d.error(), NetError::Aborted);
    // Five seconds leaves room for a slow machine, yet lies far below the 30 s the handshake was
    // allowed.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
}

namespace {

TEST(TcpConnection, LooksUpACyrillicHostInItsIdnaForm) {
    struct Case {
        std::string host;  // as the settings hold it, Windows-1251
        std::string name;
    };
    // ASCII names and addresses pass unchanged, capitals included. Cyrillic in either case gives
    // the same name, and only the labels that hold it are converted: "smtp" and "example" stay.
    const Case cases[] = {
        {"mail.Example.com", "mail.Example.com"},
        {"::1", "::1"},
        {"127.0.0.1", "127.0.0.1"},
        {"\xef\xee\xf7\xf2\xe0.\xf0\xf4", "xn--80a1acny.xn--p1ai"},  // почта.рф
        {"\xcf\xce\xd7\xd2\xc0.\xd0\xd4", "xn--80a1acny.xn--p1ai"},  // ПОЧТА.РФ
        {"smtp.\xef\xee\xf7\xf2\xe0.example", "smtp.xn--80a1acny.example"},
    };
    const TcpConnection connection;
    for (const auto& c : cases) {
        // The message shows the expected name because the host's bytes are not UTF-8.
        EXPECT_EQ(connection.lookupName(c.host), c.name) << c.name;
    }
}

}  // namespace
