#pragma once

#include <chrono>
#include <string>

#include "common/host_port.h"
#include "net/logic/byte_link.h"
#include "net/logic/smtp_login.h"
#include "net/logic/smtp_reply.h"
#include "net/logic/smtp_wire.h"
#include "net/logic/time_limits.h"

namespace net {

// Why the last step failed.
struct SmtpError {
    smtp::Step step = smtp::Step::Greeting;
    NetError net = NetError::None;  // None: the server refused, or broke the protocol
    int code = 0;                   // the refusing reply's code, 0 without one
    std::string text;               // the refusing reply as shown to the user
    bool written = false;           // the step's command had all left, its reply had not come
    bool notOffered = false;        // the server does not offer what the step needs
    std::string tlsText;            // the TLS library's words for a Tls or Certificate failure
    CertificateProblem certificate = CertificateProblem::None;
};

// The SMTP dialogue over one connection, in blocking style: one step at a
// time, each command in one write, each reply read within the reply limit and
// judged by its step's threshold. localHostName is what EHLO is made from.
class SmtpSession {
public:
    SmtpSession(ByteLink& link, SmtpTimeouts timeouts, std::string localHostName);

    // Connects, reads the greeting and greets: HELO when neither TLS nor a
    // sign-in is wanted, otherwise EHLO, TLS and AUTH as the login asks. The
    // user name and password go as UTF-8. The login's port is not used: the
    // server names its own.
    bool open(const HostPort& server, const SmtpLogin& login);
    // Connects and reads the greeting, over TLS from the first byte when peer is given.
    bool connect(const HostPort& server, const TlsPeer* peer = nullptr);
    bool helo();
    bool ehlo();
    // STARTTLS, when the last EHLO offered it, and the handshake.
    bool startTls(const TlsPeer& peer);
    // AUTH PLAIN, or AUTH LOGIN when the last EHLO offered only that.
    bool signIn(const std::string& user, const std::string& password);
    // The last EHLO offered 8BITMIME: a message may go with 8-bit bytes.
    bool offers8BitMime() const { return extensions_.eightBitMime; }
    // RSET, MAIL FROM (with BODY=8BITMIME for a message of 8-bit bytes),
    // RCPT TO, DATA and the message. The caller keeps CR, LF and NUL out of
    // the addresses.
    bool sendMessage(const std::string& from, const std::string& to, const std::string& message);
    // QUIT; the connection is closed in any case.
    bool quit();
    // Closes without a word.
    void drop();
    // After a failure: QUIT where the server refused and still listens, so
    // that it may end the session in order; otherwise closes without a word.
    // error() stays the failure's.
    void leave();

    const SmtpError& error() const { return error_; }

private:
    bool step(smtp::Step step, const std::string& bytes);
    // Sends bytes (none for the greeting) and reads one reply, unjudged.
    bool exchange(smtp::Step step, const std::string& bytes, smtp::Reply& reply);
    bool refused(smtp::Step step, const smtp::Reply& reply);
    bool fail(smtp::Step step, NetError net, int code = 0);
    bool handshake(smtp::Step step, const TlsPeer& peer);

    ByteLink& connection_;
    SmtpTimeouts timeouts_;
    std::string localHostName_;
    smtp::ReplyReader reader_;
    smtp::Extensions extensions_;
    SmtpError error_;
};

}  // namespace net
