/*
 * Runs the SMTP check over real sockets against a scripted server on this machine, and compares
 * both the text it returns and the commands the server received. Each check gets a connection and
 * a session of its own, so the server's connection count tells how many checks got as far as
 * connecting.
 */
#include "gates/smtp_check.h"

#include <gtest/gtest.h>

#include "net/tcp_connection.h"
#include "servers/scripted_server.h"

using namespace std::chrono_literals;

namespace {

const net::SmtpTimeouts kTimeouts{2s, 500ms};

std::string check(const std::string& host, net::SmtpLogin access = {}) {
    net::TcpConnection link;
    net::SmtpSession session(link, kTimeouts, "localhost");
    return gates::checkSmtp(host, access, session);
}

}  // namespace

TEST(SmtpCheck, APlainServerIsGreetedAndLeftWithQuit) {
    ScriptedServer server(ScriptedServer::greeting220(), ScriptedServer::willing);
    EXPECT_EQ(check(server.address()),
              "Соединение с сервером 127.0.0.1:" + std::to_string(server.port()) + " установлено");
    EXPECT_EQ(server.commands(), (std::vector<std::string>{"HELO [127.0.0.1]", "QUIT"}));
    EXPECT_TRUE(server.waitForClientClose());
}

TEST(SmtpCheck, SaysWhatWentWrongAndPutsNothingUnsafeOnTheWire) {
    ScriptedServer server(ScriptedServer::greeting220(), [](const ScriptedServer::Received& r) {
        // Only the farewell goes wrong here: the greeting and HELO succeed, so the result keeps
        // its success line and the failure follows on a second one.
        return r.text.starts_with("QUIT") ? ScriptedServer::Answer{"421 bye\r\n", false, true}
                                          : ScriptedServer::willing(r);
    });
    EXPECT_EQ(check(server.address()),
              "Соединение с сервером 127.0.0.1:" + std::to_string(server.port()) +
                  " установлено\n" + gates::kDisconnectFailure);
    EXPECT_EQ(check("", {}), gates::kConnectFailure);
    net::SmtpLogin access;
    access.security = smtp::Security::StartTls;
    EXPECT_EQ(check(server.address(), access),
              "Сервер не предлагает STARTTLS; без шифрования письма не отправляются");
    // The plain check and the STARTTLS check each connected once; the empty host opened no
    // connection to this server.
    EXPECT_EQ(server.connections(), 2);
}

TEST(SmtpCheck, ARefusalIsLeftWithQuitAndAPortWrittenTwiceIsNotTried) {
    ScriptedServer server(ScriptedServer::greeting220(), [](const ScriptedServer::Received& r) {
        return r.text.starts_with("HELO") ? ScriptedServer::Answer{"550 who are you\r\n"}
                                          : ScriptedServer::willing(r);
    });
    net::SmtpLogin access;
    // The port must differ from the one in the address to bring out the contradiction, so 26 is
    // taken should the server itself listen on 25.
    access.port = server.port() == 25 ? "26" : "25";
    EXPECT_TRUE(check(server.address(), access).starts_with("Порт указан и в адресе"));
    access.port = std::to_string(server.port());
    EXPECT_EQ(check(server.address(), access), gates::kConnectFailure);
    EXPECT_EQ(server.commands(), (std::vector<std::string>{"HELO [127.0.0.1]", "QUIT"}));
    // The one connection belongs to the second check, where both ports agree and HELO is refused;
    // the contradiction was reported without connecting.
    EXPECT_EQ(server.connections(), 1);
}
