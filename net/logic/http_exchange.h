#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "common/host_port.h"
#include "net/logic/byte_link.h"
#include "net/logic/http_answer.h"
#include "net/logic/time_limits.h"

namespace net {

// Feeds answer from link until the answer is complete or broken (Ended), the
// deadline passes or the link fails otherwise than by closing.
enum class AnswerRead { Ended, OutOfTime, LinkFailed };
AnswerRead readAnswer(ByteLink& link, HttpAnswerReader& answer,
                      std::chrono::steady_clock::time_point deadline);

// One request and its whole answer, as a web gate needs it of an HTTP
// client: connect, write, read, judge.
class HttpExchange {
public:
    enum class Outcome {
        Delivered,  // a final status below 400
        Failed,     // 400 or more, a broken answer, no connection, out of time
    };

    virtual ~HttpExchange() = default;
    virtual Outcome post(const HostPort& to, std::string_view request) = 0;
};

// HTTP/1.0 posts, each over a new link, in blocking style. Redirections are
// not followed; the answer's body is read and dropped.
class HttpPoster : public HttpExchange {
public:
    // stopped, asked once connected: the request is then not written.
    HttpPoster(LinkMaker links, HttpLimits limits, std::function<bool()> stopped = {})
        : links_(std::move(links)), limits_(limits), stopped_(std::move(stopped)) {}

    Outcome post(const HostPort& to, std::string_view request) override;

    // What went wrong in the last exchange: an error status's line as the
    // server wrote it, else the client's own words.
    const std::string& lastFault() const { return lastFault_; }
    // The final status of the last exchange's answer, 0 without one.
    int lastStatus() const { return lastStatus_; }
    // The last exchange failed as its link was aborted, or stopped before its request.
    bool cut() const { return cut_; }
    // The last request had all been written when the exchange failed.
    bool requestLeft() const { return requestLeft_; }

private:
    Outcome failed(std::string fault);
    Outcome exchange(ByteLink& link, const HostPort& to, std::string_view request);

    LinkMaker links_;
    HttpLimits limits_;
    std::function<bool()> stopped_;
    std::string lastFault_;
    int lastStatus_ = 0;
    bool cut_ = false;
    bool requestLeft_ = false;
};

}  // namespace net
