#include "net/logic/smtp_session.h"

#include <algorithm>

#include "common/cp1251.h"

namespace net {

using smtp::Step;

// The link is held by reference and must outlive the session.
SmtpSession::SmtpSession(ByteLink& link, SmtpTimeouts timeouts, std::string localHostName)
    : connection_(link), timeouts_(timeouts), localHostName_(std::move(localHostName)) {}

// Clears the whole error first, so details of an earlier failure cannot linger; callers add their
// text or TLS details afterwards. It returns false so that they can pass the result straight on.
bool SmtpSession::fail(Step step, NetError net, int code) {
    error_ = {};
    error_.step = step;
    error_.net = net;
    error_.code = code;
    return false;
}

bool SmtpSession::refused(Step step, const smtp::Reply& reply) {
    fail(step, NetError::None, reply.code);
    error_.text = smtp::replyText(reply);
    return false;
}

bool SmtpSession::exchange(Step step, const std::string& bytes, smtp::Reply& reply) {
    if (!bytes.empty() && !connection_.writeAll(bytes, timeouts_.reply)) {
        return fail(step, connection_.error());
    }
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + timeouts_.reply;
    for (;;) {
        auto status = reader_.next(reply);
        if (status == smtp::ReplyReader::Status::Broken) {
            connection_.close();
            return fail(step, NetError::None);
        }
        if (status == smtp::ReplyReader::Status::Complete) {
            return true;
        }
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        std::string got;
        if (left.count() <= 0 || !connection_.readSome(got, left)) {
            fail(step, left.count() <= 0 ? NetError::Timeout : connection_.error());
            error_.written = !bytes.empty();
            return false;
        }
        reader_.feed(got);
    }
}

// Sends bytes (none for the greeting), then reads and judges one reply.
bool SmtpSession::step(Step step, const std::string& bytes) {
    smtp::Reply reply;
    if (!exchange(step, bytes, reply)) {
        return false;
    }
    if (!smtp::accepted(step, reply.code)) {
        return refused(step, reply);
    }
    if (step == Step::Ehlo) {
        extensions_ = smtp::parseEhlo(reply);
    }
    return true;
}

bool SmtpSession::handshake(Step step, const TlsPeer& peer) {
    if (connection_.startTls(peer, timeouts_.connect)) {
        return true;
    }
    // fail wipes error_, so the TLS details have to be filled in after it.
    fail(step, connection_.error());
    error_.tlsText = connection_.tlsText();
    error_.certificate = connection_.certificateProblem();
    return false;
}

bool SmtpSession::open(const HostPort& server, const SmtpLogin& login) {
    const TlsPeer peer{server.host, cp1251::toUtf8(login.caFile)};
    const bool wantsSignIn = !login.user.empty();
    if (!connect(server, login.security == smtp::Security::Tls ? &peer : nullptr)) {
        return false;
    }
    for (auto opening : smtp::openingSteps(login.security, wantsSignIn)) {
        bool ok = false;
        switch (opening) {
            case smtp::Opening::Helo:
                ok = helo();
                break;
            case smtp::Opening::Ehlo:
                ok = ehlo();
                break;
            case smtp::Opening::StartTls:
                ok = startTls(peer);
                break;
            case smtp::Opening::Auth:
                ok = signIn(cp1251::toUtf8(login.user), cp1251::toUtf8(login.password));
                break;
        }
        if (!ok) {
            return false;
        }
    }
    return true;
}

bool SmtpSession::connect(const HostPort& server, const TlsPeer* peer) {
    // A reader left broken or holding bytes by the last connection would spoil this greeting.
    reader_ = {};
    extensions_ = {};
    if (!connection_.connectTo(server.host, server.port, timeouts_.connect)) {
        return fail(Step::Greeting, connection_.error());
    }
    if (peer && !handshake(Step::Tls, *peer)) {
        return false;
    }
    return step(Step::Greeting, {});
}

bool SmtpSession::helo() {
    extensions_ = {};
    return step(Step::Helo,
                smtp::command("HELO ", smtp::ehloName(localHostName_, connection_.localAddress())));
}

bool SmtpSession::ehlo() {
    extensions_ = {};
    return step(Step::Ehlo,
                smtp::command("EHLO ", smtp::ehloName(localHostName_, connection_.localAddress())));
}

bool SmtpSession::startTls(const TlsPeer& peer) {
    if (!extensions_.startTls) {
        fail(Step::StartTls, NetError::None);
        error_.notOffered = true;
        return false;
    }
    if (!step(Step::StartTls, smtp::command("STARTTLS"))) {
        return false;
    }
    // Bytes sent ahead of the handshake would pass as if they came over TLS.
    if (reader_.pending() > 0) {
        connection_.close();
        return fail(Step::StartTls, NetError::None);
    }
    reader_ = {};
    // What the server offered in the clear is forgotten; the next EHLO tells anew.
    extensions_ = {};
    return handshake(Step::Tls, peer);
}

bool SmtpSession::signIn(const std::string& user, const std::string& password) {
    // PLAIN is tried first: it takes one exchange where LOGIN takes three.
    if (extensions_.authPlain) {
        return step(Step::Auth, smtp::authPlain(user, password));
    }
    if (!extensions_.authLogin) {
        fail(Step::Auth, NetError::None);
        error_.notOffered = true;
        return false;
    }
    // The server asks for the name, then for the password, each with a 334.
    auto asked = [this](const std::string& bytes) {
        // 334 is judged here because smtp::accepted takes only 2xx for Auth; the reply to the
        // password goes through step, which wants that 2xx.
        smtp::Reply reply;
        return exchange(Step::Auth, bytes, reply) &&
               (reply.code == 334 || refused(Step::Auth, reply));
    };
    return asked(smtp::command("AUTH LOGIN")) && asked(smtp::authLoginLine(user)) &&
           step(Step::Auth, smtp::authLoginLine(password));
}

bool SmtpSession::sendMessage(const std::string& from, const std::string& to,
                              const std::string& message) {
    const bool eightBit = std::any_of(message.begin(), message.end(),
                                      [](char c) { return static_cast<unsigned char>(c) > 127; });
    const std::string body = eightBit && extensions_.eightBitMime ? " BODY=8BITMIME" : "";
    return step(Step::Rset, smtp::command("RSET")) &&
           step(Step::Mail, smtp::command("MAIL FROM:", "<" + from + ">" + body)) &&
           step(Step::Rcpt, smtp::command("RCPT TO:", "<" + to + ">")) &&
           step(Step::Data, smtp::command("DATA")) && step(Step::Message, smtp::dataBlock(message));
}

bool SmtpSession::quit() {
    bool ok = step(Step::Quit, smtp::command("QUIT"));
    connection_.close();
    return ok;
}

void SmtpSession::drop() {
    connection_.close();
}

void SmtpSession::leave() {
    const bool listens = error_.net == NetError::None && (error_.code != 0 || error_.notOffered);
    if (listens) {
        const SmtpError failure = error_;
        quit();
        error_ = failure;
    } else {
        drop();
    }
}

}  // namespace net
