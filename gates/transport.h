#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "gates/logic/email_parts.h"
#include "gates/logic/send_report.h"
#include "gates/logic/smtp_access.h"
#include "net/logic/http_exchange.h"
#include "net/logic/time_limits.h"

// What the windows use of the senders. The senders and the sockets under them
// live in a module of their own, loaded at the first send or check
// (gates/transport_loader.h), so that start-up loads no network library.
namespace gates {

// An e-mail send on a worker thread of its own; what it tells its report
// runs on the thread that started it, while the worker waits.
class EmailSending {
public:
    virtual ~EmailSending() = default;

    // Written by the starting thread, read by the worker once per part.
    std::atomic<bool> StopRequested{false};

    // Waits for the worker to end, carrying out its hand-overs meanwhile
    // while the starting thread's other events but user input go on; false
    // when the limit or the application's end came first, or when called
    // from inside a hand-over of this worker or another wait for it.
    virtual bool waitServing(std::optional<std::chrono::milliseconds> limit = std::nullopt) = 0;
    virtual bool ended() const = 0;
    // A hand-over of this worker or a wait for it runs further up the
    // starting thread's stack, which still uses this object.
    virtual bool inUse() const = 0;
    // For a window that goes away: no hand-over runs from here on, the
    // connection is cut, and the worker ends within moments.
    virtual void abandon() = 0;
};

// "Проверить" of the SMTP settings on a thread of its own; destroying it
// cuts the connection and waits for the thread.
class SmtpChecking {
public:
    virtual ~SmtpChecking() = default;
    // Any thread: the step in progress fails at once.
    virtual void abort() = 0;
};

class Transport {
public:
    // The worker starts at once; ui is called on the calling thread only.
    virtual std::unique_ptr<EmailSending> startEmailSend(EmailSnapshot snapshot, SendReport& ui,
                                                         net::SmtpTimeouts timeouts) = 0;
    // The HTTP client of one web send.
    virtual std::unique_ptr<net::StoppableExchange> makeHttpClient(net::HttpLimits limits) = 0;
    // done gets the Russian account of the check on the check's thread.
    virtual std::unique_ptr<SmtpChecking> startSmtpCheck(std::string host, SmtpAccess access,
                                                         std::string userId,
                                                         net::SmtpTimeouts timeouts,
                                                         std::function<void(std::string)> done) = 0;

protected:
    ~Transport() = default;
};

}  // namespace gates

// The module's one exported symbol: the transport, which lasts the run.
extern "C" gates::Transport* parlino_transport();
