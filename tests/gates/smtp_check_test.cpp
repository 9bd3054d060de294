/*
 * Runs checkSmtp over a real connection to a scripted server and compares the account it gives the
 * user with the commands the server received. Checking a server means connecting, greeting and
 * leaving, with no message sent.
 */
#include "gates/smtp_check.h"

#include <gtest/gtest.h>

#include "net/tcp_connection.h"
#include "servers/scripted_server.h"

using namespace std::chrono_literals;

namespace {

const net::SmtpTimeouts kTimeouts{2s, 500ms};

// Each check gets its own connection and session, so a failed one leaves no state for the next.
std::string check(const std::string& host, const std::string& userId, net::SmtpLogin access = {}) {
    net::TcpConnection link;
    net::SmtpSession session(link, kTimeouts, "localhost");
    return gates::checkSmtp(host, access, userId, session);
}

}  // namespace

TEST(SmtpCheck, APlainServerIsGreetedAndLeftWithQuit) {
    ScriptedServer server(ScriptedServer::greeting220(), ScriptedServer::willing);
    EXPECT_EQ(check(server.address(), "ivan"),
              "Соединение с сервером 127.0.0.1:" + std::to_string(server.port()) + " установлено");
    EXPECT_EQ(server.commands(), (std::vector<std::string>{"HELO ivan", "QUIT"}));
    EXPECT_TRUE(server.waitForClientClose());
}

TEST(SmtpCheck, SaysWhatWentWrongAndPutsNothingUnsafeOnTheWire) {
    // Every command but QUIT is answered willingly, so the account has two lines: the connection
    // was made, then the parting failed.
    ScriptedServer server(ScriptedServer::greeting220(), [](const ScriptedServer::Received& r) {
        return r.text.starts_with("QUIT") ? ScriptedServer::Answer{"421 bye\r\n", false, true}
                                          : ScriptedServer::willing(r);
    });
    EXPECT_EQ(check(server.address(), "ivan"),
              "Соединение с сервером 127.0.0.1:" + std::to_string(server.port()) +
                  " установлено\n" + gates::kDisconnectFailure);
    EXPECT_EQ(check(server.address(), "ivan\r\nMAIL FROM:<x>"),
              "Адрес отправителя содержит перевод строки или нулевой символ");
    EXPECT_EQ(check("", "ivan"), gates::kConnectFailure);
    net::SmtpLogin access;
    access.security = smtp::Security::StartTls;
    EXPECT_EQ(check(server.address(), "ivan", access),
              "Сервер не предлагает STARTTLS; без шифрования письма не отправляются");
    // Two of the four checks connect: the first and the STARTTLS one. The sender with a line break
    // is turned down before connecting, so its MAIL FROM never reaches the server.
    EXPECT_EQ(server.connections(), 2);
}
