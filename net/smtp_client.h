#pragma once

#include <chrono>
#include <string>

#include "common/host_port.h"
#include "net/logic/smtp_reply.h"
#include "net/logic/smtp_wire.h"
#include "net/tcp_connection.h"

namespace net {

struct SmtpTimeouts {
    std::chrono::milliseconds connect = std::chrono::seconds(30);
    std::chrono::milliseconds reply = std::chrono::seconds(60);
};

// Why the last step failed.
struct SmtpError {
    smtp::Step step = smtp::Step::Greeting;
    NetError net = NetError::None;  // None: the server refused, or broke the protocol
    int code = 0;                   // the refusing reply's code, 0 without one
};

// A blocking SMTP client: one step at a time, each command in one write,
// each reply read within the reply limit and judged by its step's threshold.
class SmtpClient {
public:
    explicit SmtpClient(SmtpTimeouts timeouts = {});

    // Connects and reads the greeting.
    bool connect(const HostPort& server);
    bool helo(const std::string& userId);
    // RSET, MAIL FROM, RCPT TO, DATA and the message. The caller keeps CR,
    // LF and NUL out of the addresses.
    bool sendMessage(const std::string& from, const std::string& to, const std::string& message);
    // QUIT; the connection is closed in any case.
    bool quit();
    // Closes without a word.
    void drop();
    // Any thread: the step in progress and every later one fail at once.
    void abort() { connection_.abort(); }

    const SmtpError& error() const { return error_; }

private:
    bool step(smtp::Step step, const std::string& bytes);
    bool fail(smtp::Step step, NetError net, int code = 0);

    SmtpTimeouts timeouts_;
    TcpConnection connection_;
    smtp::ReplyReader reader_;
    SmtpError error_;
};

}  // namespace net
