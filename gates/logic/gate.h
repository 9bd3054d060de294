#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gates/logic/clock.h"
#include "gates/logic/outgoing.h"
#include "gates/logic/send_report.h"
#include "net/logic/byte_link.h"
#include "net/logic/serial_link.h"
#include "net/logic/time_limits.h"

// One sending route: how it counts a message, what it refuses, how it cuts
// the text into parts and how it sends them.
namespace gates {

// What the status bar shows of a message.
struct Counts {
    int characters = 0;
    int messages = 0;  // 0: the text cannot be sent at all
};

// A message of more SMS than this is asked about before it goes out (the
// window) or refused unless allowed (the command): a long text pasted or
// piped in by mistake would otherwise go out as thousands of them.
inline constexpr int kMostSmsUnasked = 20;

// One part as it goes out: its place in the message (from 1), its text and,
// for a gate that has one, its subject.
struct Part {
    int label = 1;
    std::string text;
    std::string subject;

    bool operator==(const Part&) const = default;
};

// One number of a send to several and the parts it is to get.
struct Recipient {
    std::string number;
    std::vector<Part> parts;
    // Its own text, where a name was put into the message; empty: the message's.
    std::string text = {};

    bool operator==(const Recipient&) const = default;
};

struct SendLimits {
    net::SmtpTimeouts smtp;
    net::HttpLimits http;
    std::string localHostName;  // what EHLO is made from
    // After Stop, how long the part in hand may take before its connection is cut.
    std::chrono::milliseconds stopGrace = std::chrono::seconds(3);
    std::shared_ptr<Clock> clock = nullptr;  // null: the steady clock
    // Between the recipients of a send to several numbers: operators' rate limits.
    std::chrono::milliseconds recipientPause{0};
};

// What a gate's send is given on the send job's worker thread.
class SendContext {
public:
    // Stop was asked for, or the program is closing.
    virtual bool stopRequested() const = 0;
    // The server took part.
    virtual void sent(const Part& part) = 0;
    // Returns once the user has seen the failure, or at once when the
    // program is closing.
    virtual void failed(const SendFailure& failure) = 0;
    // The send is over for the user, though the gate may still have a word
    // for its server; without it the send is over when send() returns.
    virtual void over() = 0;
    // A gate's own report, beside progress and failure.
    virtual void note(const SendNote& note) = 0;
    // A new connection, cut when the program closes.
    virtual std::shared_ptr<net::ByteLink> connection() = 0;
    // A new, closed serial port, cut when the program closes; null where the
    // job was handed none.
    virtual std::shared_ptr<net::SerialLink> serialConnection() { return nullptr; }
    virtual const SendLimits& limits() const = 0;
    // The time of the send's clock.
    virtual Clock::Time now() const = 0;
    // Waits so long, or less when the send is to stop: false then.
    virtual bool pause(std::chrono::milliseconds time) = 0;
    // The send goes nowhere (the command's dry run): its links answer as a
    // willing server, so a gate that judges an answer by its server's own
    // rules takes the answer as a success.
    virtual bool rehearsal() const { return false; }
    // A send to several numbers goes on to the recipient at index (from 0):
    // false when it is to stop instead.
    virtual bool nextRecipient(std::size_t index) {
        (void)index;
        return !stopRequested();
    }
    // What follows is of the recipient at index (from 0), whom one request
    // served together with others: unlike nextRecipient it neither waits nor
    // stops, as the request has gone.
    virtual void reportsOf(std::size_t index) { (void)index; }
    // A send to several numbers is over for the user: every recipient has had
    // its turn, though the gate may still follow their messages.
    virtual void allOver() { over(); }

protected:
    ~SendContext() = default;
};

class Gate {
public:
    virtual ~Gate() = default;

    virtual Counts count(const Outgoing& outgoing) const = 0;
    // Why the message may not go out through this gate, or nothing.
    virtual std::optional<std::string> refusal(const Outgoing& outgoing) const = 0;
    // The parts in the order they go out.
    virtual std::vector<Part> parts(const Outgoing& outgoing) const = 0;
    // Sends the given parts (all of them, or some) on the calling thread.
    virtual void send(const Outgoing& outgoing, std::span<const Part> parts,
                      SendContext& context) = 0;
    // Each recipient's parts in turn, each after context.nextRecipient; a gate
    // whose protocol takes them over one connection does so, and one that
    // takes several numbers in one request reports each of them after
    // context.reportsOf, its later notes naming their recipient.
    virtual void sendToEach(const Outgoing& outgoing, std::span<const Recipient> recipients,
                            SendContext& context) {
        Outgoing one = outgoing;
        for (std::size_t i = 0; i < recipients.size(); ++i) {
            if (!context.nextRecipient(i)) {
                return;
            }
            one.number = recipients[i].number;
            send(one, recipients[i].parts, context);
        }
    }
};

}  // namespace gates
