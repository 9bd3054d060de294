/*
 * Runs a plain SMTP dialogue over a TCP connection of its own, with no TLS or sign-in. connect
 * comes first, then helo, the sendMessage calls, and quit or drop. step carries the work: it
 * writes a command, feeds what it reads to the reader until a reply is whole, and judges the code.
 * A failure stays in error_ until the next one replaces it.
 */
#include "net/smtp_client.h"

namespace net {

using smtp::Step;

SmtpClient::SmtpClient(SmtpTimeouts timeouts) : timeouts_(timeouts) {}

bool SmtpClient::fail(Step step, NetError net, int code) {
    error_ = {step, net, code};
    return false;
}

// Sends bytes (none for the greeting), then reads and judges one reply.
bool SmtpClient::step(Step step, const std::string& bytes) {
    if (!bytes.empty() && !connection_.writeAll(bytes, timeouts_.reply)) {
        return fail(step, connection_.error());
    }
    using Clock = std::chrono::steady_clock;
    // The limit runs for the whole reply, not afresh for each read.
    const auto deadline = Clock::now() + timeouts_.reply;
    smtp::Reply reply;
    for (;;) {
        auto status = reader_.next(reply);
        if (status == smtp::ReplyReader::Status::Broken) {
            connection_.close();
            return fail(step, NetError::None);
        }
        if (status == smtp::ReplyReader::Status::Complete) {
            break;
        }
        // Rounding up keeps a last fraction of a millisecond from becoming zero and ending the
        // wait early.
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        std::string got;
        if (left.count() <= 0) {
            return fail(step, NetError::Timeout);
        }
        if (!connection_.readSome(got, left)) {
            return fail(step, connection_.error());
        }
        reader_.feed(got);
    }
    if (!smtp::accepted(step, reply.code)) {
        return fail(step, NetError::None, reply.code);
    }
    return true;
}

bool SmtpClient::connect(const HostPort& server) {
    // Bytes or a broken state left from an earlier connection would be taken for this greeting.
    reader_ = {};
    if (!connection_.connectTo(server.host, server.port, timeouts_.connect)) {
        return fail(Step::Greeting, connection_.error());
    }
    return step(Step::Greeting, {});
}

bool SmtpClient::helo(const std::string& userId) {
    return step(Step::Helo, smtp::command("HELO ", userId));
}

bool SmtpClient::sendMessage(const std::string& from, const std::string& to,
                             const std::string& message) {
    // RSET clears what an earlier failed message left on the server; the chain then stops at the
    // first step that fails.
    return step(Step::Rset, smtp::command("RSET")) &&
           step(Step::Mail, smtp::command("MAIL FROM:", "<" + from + ">")) &&
           step(Step::Rcpt, smtp::command("RCPT TO:", "<" + to + ">")) &&
           step(Step::Data, smtp::command("DATA")) && step(Step::Message, smtp::dataBlock(message));
}

bool SmtpClient::quit() {
    bool ok = step(Step::Quit, smtp::command("QUIT"));
    connection_.close();
    return ok;
}

void SmtpClient::drop() {
    connection_.close();
}

}  // namespace net
