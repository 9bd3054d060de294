/*
 * Runs a gate's real send against links that accept everything and returns a transcript of what it
 * wrote. dryRun and dryRunToEach both go through rehearsed, which hands the gate a DryRunContext;
 * the links it makes append to one shared Transcript, so bytes and markers keep the order in which
 * they happened. An answer is queued in a link's pending_ on a write and handed over on the next
 * read. Authorization headers and AUTH arguments are masked as they arrive, the given secrets once
 * at the end.
 */
#include "cli/logic/dry_run.h"

#include <memory>

#include "common/composed.h"
#include "common/cp1251.h"
#include "common/tr_mark.h"
#include "gates/logic/send_secrets.h"

namespace cli {

namespace {

constexpr const char* kHttpAnswer = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
// What the phone's app answers a message it takes.
constexpr const char* kPhoneAnswer =
    "HTTP/1.1 202 Accepted\r\nContent-Type: application/json\r\nContent-Length: 34\r\n\r\n"
    R"({"id":"dry-run","state":"Pending"})";
// In a multi-line SMTP reply a hyphen after the code means that more lines follow; the space in
// "250 AUTH" ends the list. STARTTLS and AUTH are both offered, so a gate looking for either finds
// it.
constexpr const char* kEhloAnswer = "250-dry-run\r\n250-STARTTLS\r\n250 AUTH PLAIN LOGIN\r\n";

// Held through shared_ptr by the context and the links, so a link the gate keeps longer than the
// context still has somewhere to write.
struct Transcript {
    std::string text;
    // Turns a marker's text into what the user reads; when empty, the text is used as it stands.
    std::function<std::string(const std::string&)> words;

    void mark(const std::string& line) {
        if (!text.empty() && text.back() != '\n') {
            text += '\n';
        }
        text += kMarker + (words ? words(line) : line) + "\n";
    }
};

// Header lines whose value is a secret.
std::string maskedHeaders(std::string_view request) {
    // Walks the request line by line, each taken with its CR LF, so what is not masked is copied
    // byte for byte. Of "Authorization: Basic abc" the name up to the colon is kept, giving
    // "Authorization: ***".
    std::string out;
    std::size_t at = 0;
    const std::size_t headEnd = request.find("\r\n\r\n");
    while (at < request.size()) {
        std::size_t end = request.find("\r\n", at);
        end = end == std::string_view::npos ? request.size() : end + 2;
        std::string_view line = request.substr(at, end - at);
        // Only lines before the blank line count as headers, so a body line that begins with
        // "Authorization:" is shown whole. With no blank line headEnd is npos, and every line is
        // treated as a header.
        if (at < headEnd && (cp1251::startsWithIgnoringCase(line, "Authorization:") ||
                             cp1251::startsWithIgnoringCase(line, "Proxy-Authorization:"))) {
            out += std::string(line.substr(0, line.find(':'))) + ": ***\r\n";
        } else {
            out += line;
        }
        at = end;
    }
    return out;
}

bool isJson(std::string_view request) {
    // Looks in the head only, so a body that quotes such a line cannot decide which answer the
    // gate gets.
    return request.substr(0, request.find("\r\n\r\n"))
               .find("\r\nContent-Type: application/json\r\n") != std::string_view::npos;
}

// A server that takes everything: SMTP when the gate reads first, HTTP when
// it writes first.
class WillingLink final : public net::ByteLink {
public:
    explicit WillingLink(std::shared_ptr<Transcript> transcript)
        : transcript_(std::move(transcript)) {}

    bool connectTo(const std::string& host, std::uint16_t port, Duration) override {
        transcript_->mark(composed::fill(composed::kDryConnection, {host, std::to_string(port)}));
        return true;
    }
    bool startTls(const net::TlsPeer& peer, Duration) override {
        transcript_->mark(composed::fill(composed::kDryTls, {peer.name}));
        return true;
    }
    bool writeAll(std::string_view bytes, Duration) override {
        // Set once and kept: after the first write or read the link does not change protocol.
        if (mode_ == Mode::Unknown) {
            mode_ = Mode::Http;
        }
        if (mode_ == Mode::Http) {
            transcript_->text += maskedHeaders(bytes);
            pending_ += isJson(bytes) ? kPhoneAnswer : kHttpAnswer;
        } else {
            answerSmtp(bytes);
        }
        return true;
    }
    bool readSome(std::string& out, Duration) override {
        if (mode_ == Mode::Unknown) {
            mode_ = Mode::Smtp;
            pending_ += "220 dry-run ESMTP\r\n";
        }
        // With nothing queued the link reports itself closed instead of blocking, so a gate that
        // reads on past the answer sees the end of the connection.
        if (pending_.empty()) {
            error_ = net::NetError::Closed;
            return false;
        }
        out += pending_;
        pending_.clear();
        return true;
    }
    void close() override {}
    void abort() override {}
    net::NetError error() const override { return error_; }
    const std::string& tlsText() const override { return none_; }
    net::CertificateProblem certificateProblem() const override { return {}; }

private:
    enum class Mode { Unknown, Smtp, Http };

    // Answers one SMTP command per write. The order of the checks matters: message data and login
    // lines are free text that could look like a command, so these two states are tested before
    // any verb.
    void answerSmtp(std::string_view bytes) {
        // One write after DATA is taken as the whole message; the next write is a command again.
        if (inData_) {
            inData_ = false;
            transcript_->text += bytes;
            pending_ += "250 queued\r\n";
            return;
        }
        if (loginLines_ > 0) {
            // After AUTH LOGIN loginLines_ is 2: the first line leaves 1 and gets the second
            // prompt, the second leaves 0 and gets 235. Neither line reaches the transcript.
            --loginLines_;
            transcript_->text += "***\r\n";
            pending_ += loginLines_ > 0 ? "334 UGFzc3dvcmQ6\r\n" : "235 accepted\r\n";
            return;
        }
        auto is = [bytes](std::string_view verb) {
            return cp1251::startsWithIgnoringCase(bytes, verb);
        };
        // Here the credentials stand in the command itself, so it must be caught before the bytes
        // are copied to the transcript below.
        if (is("AUTH PLAIN ")) {
            transcript_->text += "AUTH PLAIN ***\r\n";
            pending_ += "235 accepted\r\n";
            return;
        }
        transcript_->text += bytes;
        if (is("AUTH LOGIN")) {
            loginLines_ = 2;
            pending_ += "334 VXNlcm5hbWU6\r\n";
        } else if (is("EHLO")) {
            pending_ += kEhloAnswer;
        } else if (is("STARTTLS")) {
            pending_ += "220 go ahead\r\n";
        } else if (is("DATA")) {
            inData_ = true;
            pending_ += "354 go ahead\r\n";
        } else if (is("QUIT")) {
            pending_ += "221 bye\r\n";
        } else {
            pending_ += "250 ok\r\n";
        }
    }

    std::shared_ptr<Transcript> transcript_;
    Mode mode_ = Mode::Unknown;
    std::string pending_;
    bool inData_ = false;
    int loginLines_ = 0;
    net::NetError error_ = net::NetError::None;
    std::string none_;
};

// A modem that takes every command and PDU; it offers no delivery reports,
// so the dry run does not wait for them.
class WillingModem final : public net::SerialLink {
public:
    explicit WillingModem(std::shared_ptr<Transcript> transcript)
        : transcript_(std::move(transcript)) {}

    bool openPort(const std::string& path, std::int32_t speed) override {
        transcript_->mark(composed::fill(composed::kDryPort, {path, std::to_string(speed)}));
        return true;
    }
    net::SerialError serialError() const override { return net::SerialError::None; }
    bool writeAll(std::string_view bytes, Duration) override {
        // command_ gathers bytes across writes until a CR or Ctrl+Z (0x1A) ends it, so a command
        // may arrive in pieces. "AT+CMGS=23" with CR gets the "> " prompt; the PDU that follows
        // ends with Ctrl+Z and gets "+CMGS: 1" and OK.
        for (char c : bytes) {
            if (c != '\r' && c != 0x1A) {
                command_ += c;
                continue;
            }
            transcript_->text += command_ + (c == '\r' ? "\n" : " <Ctrl+Z>\n");
            // Ctrl+Z is tested first because what it ends is a PDU and not a command to compare.
            pending_ += c == 0x1A                          ? "\r\n+CMGS: 1\r\n\r\nOK\r\n"
                        : command_.starts_with("AT+CMGS=") ? "\r\n> "
                        : command_ == "AT+CPIN?"           ? "\r\n+CPIN: READY\r\n\r\nOK\r\n"
                        : command_ == "AT+CREG?"           ? "\r\n+CREG: 0,1\r\n\r\nOK\r\n"
                        : command_.starts_with("AT+CNMI")  ? "\r\nERROR\r\n"
                                                           : "\r\nOK\r\n";
            command_.clear();
        }
        return true;
    }
    bool readSome(std::string& out, Duration) override {
        if (pending_.empty()) {
            error_ = net::NetError::Closed;
            return false;
        }
        out += pending_;
        pending_.clear();
        return true;
    }
    void close() override {}
    void abort() override {}
    net::NetError error() const override { return error_; }

private:
    std::shared_ptr<Transcript> transcript_;
    std::string command_;
    std::string pending_;
    net::NetError error_ = net::NetError::None;
};

// Answers what the gate asks of its context during a send without a real clock, wait or device.
// limits_ and recipients_ refer to the caller's data, which must outlive the context.
class DryRunContext final : public gates::SendContext {
public:
    // recipients: those of a send to several numbers, else empty.
    DryRunContext(std::shared_ptr<Transcript> transcript, int total,
                  std::span<const gates::Recipient> recipients, const gates::SendLimits& limits)
        : transcript_(std::move(transcript)),
          total_(total),
          recipients_(recipients),
          limits_(limits) {}

    bool stopRequested() const override { return false; }
    bool rehearsal() const override { return true; }
    void sent(const gates::Part& part) override {
        transcript_->mark(whose(composed::fill(
            composed::kDryPart,
            {std::to_string(part.label), std::to_string(++sent_), std::to_string(total_)})));
    }
    void failed(const gates::SendFailure& failure) override {
        transcript_->mark(whose(composed::fill(composed::kFailure, {failure.message})));
    }
    void over() override {}
    void note(const gates::SendNote&) override {}
    std::shared_ptr<net::ByteLink> connection() override {
        return std::make_shared<WillingLink>(transcript_);
    }
    std::shared_ptr<net::SerialLink> serialConnection() override {
        return std::make_shared<WillingModem>(transcript_);
    }
    const gates::SendLimits& limits() const override { return limits_; }
    gates::Clock::Time now() const override { return {}; }
    // Nothing went out, so there is nothing to wait for.
    bool pause(std::chrono::milliseconds) override { return false; }
    // Nor between recipients.
    bool nextRecipient(std::size_t index) override {
        // An index past the last recipient changes nothing and returns false, which tells the gate
        // that no one is left.
        turnTo(index);
        return index < recipients_.size();
    }
    void reportsOf(std::size_t index) override { turnTo(index); }

private:
    // Restarts the part count and takes the total from this recipient's own parts, since
    // recipients may have different numbers of them.
    void turnTo(std::size_t index) {
        if (index < recipients_.size()) {
            inHand_ = index;
            sent_ = 0;
            total_ = static_cast<int>(recipients_[index].parts.size());
        }
    }
    // With several recipients, the marker names whose part or failure it tells of.
    std::string whose(const std::string& marker) const {
        return recipients_.size() > 1
                   ? composed::fill(composed::kDetail, {recipients_[inHand_].number, marker})
                   : marker;
    }

    std::shared_ptr<Transcript> transcript_;
    int total_;
    int sent_ = 0;
    std::span<const gates::Recipient> recipients_;
    std::size_t inHand_ = 0;
    const gates::SendLimits& limits_;
};

// The gate's send through a willing context, then the closing marker, masked.
std::string rehearsed(const gates::SendLimits& limits, const std::vector<std::string>& secrets,
                      const std::function<std::string(const std::string&)>& words, int total,
                      std::span<const gates::Recipient> recipients,
                      const std::function<void(gates::SendContext&)>& send) {
    auto transcript = std::make_shared<Transcript>();
    transcript->words = words;
    DryRunContext context(transcript, total, recipients, limits);
    send(context);
    transcript->mark(PARLINO_TR_NOOP("Messages", "конец: ничего не отправлено"));
    // Whole, so that a secret written in two pieces is caught too.
    return gates::masked(std::move(transcript->text), secrets);
}

}  // namespace

std::string dryRun(gates::Gate& gate, const gates::Outgoing& outgoing,
                   std::span<const gates::Part> parts, const gates::SendLimits& limits,
                   const std::vector<std::string>& secrets,
                   const std::function<std::string(const std::string&)>& words) {
    return rehearsed(limits, secrets, words, static_cast<int>(parts.size()), {},
                     [&](gates::SendContext& context) { gate.send(outgoing, parts, context); });
}

std::string dryRunToEach(gates::Gate& gate, const gates::Outgoing& outgoing,
                         std::span<const gates::Recipient> recipients,
                         const gates::SendLimits& limits, const std::vector<std::string>& secrets,
                         const std::function<std::string(const std::string&)>& words) {
    // The total starts at 0 because turnTo sets it as the gate reaches each recipient.
    return rehearsed(limits, secrets, words, 0, recipients, [&](gates::SendContext& context) {
        gate.sendToEach(outgoing, recipients, context);
    });
}

}  // namespace cli
