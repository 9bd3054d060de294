/*
 * Posts one request over a fresh link and judges the answer. post() resets what the last exchange
 * left, runs exchange() and closes the link whatever came of it; readAnswer() is the reading loop,
 * which works on any link and reader.
 */
#include "net/logic/http_exchange.h"

#include "net/logic/http_answer.h"

namespace net {

AnswerRead readAnswer(ByteLink& link, HttpAnswerReader& answer,
                      std::chrono::steady_clock::time_point deadline) {
    std::string bytes;
    while (answer.state() == HttpAnswerReader::State::Reading) {
        // Rounded up, so the limit never ends a wait early.
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline -
                                                                 std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return AnswerRead::OutOfTime;
        }
        bytes.clear();
        if (link.readSome(bytes, left)) {
            // A finished or broken answer changes the reader's state, which ends the loop.
            answer.feed(bytes);
        } else if (link.error() == NetError::Closed) {
            // The reader decides whether the close ends the body or cuts it off; it leaves Reading
            // either way.
            answer.closed();
        } else if (link.error() != NetError::Timeout) {
            // A timeout goes round again, so that only the deadline above decides when time is up.
            return AnswerRead::LinkFailed;
        }
    }
    return AnswerRead::Ended;
}

HttpExchange::Outcome HttpPoster::failed(std::string fault) {
    lastFault_ = std::move(fault);
    return Outcome::Failed;
}

HttpExchange::Outcome HttpPoster::post(const HostPort& to, std::string_view request) {
    lastFault_.clear();
    lastStatus_ = 0;
    cut_ = false;
    requestLeft_ = false;
    std::shared_ptr<ByteLink> link = links_();
    Outcome outcome = exchange(*link, to, request);
    // Read before close(), while the error is still that of the exchange. A stop noted by
    // exchange() is kept.
    cut_ = cut_ || (outcome == Outcome::Failed && link->error() == NetError::Aborted);
    link->close();
    return outcome;
}

HttpExchange::Outcome HttpPoster::exchange(ByteLink& link, const HostPort& to,
                                           std::string_view request) {
    if (!link.connectTo(to.host, to.port, limits_.connect)) {
        return failed(link.error() == NetError::Timeout ? "connect timed out" : "cannot connect");
    }
    if (stopped_ && stopped_()) {
        cut_ = true;
        return failed("stopped before the request");
    }
    using Clock = std::chrono::steady_clock;
    // Set before writing, so writing and reading share one limit: of 30 seconds, 10 spent writing
    // leave 20 for the answer.
    const auto deadline = Clock::now() + limits_.answer;
    if (!link.writeAll(request, limits_.answer)) {
        return failed("request not written");
    }
    requestLeft_ = true;
    HttpAnswerReader answer;
    switch (readAnswer(link, answer, deadline)) {
        case AnswerRead::OutOfTime:
            return failed("answer timed out");
        case AnswerRead::LinkFailed:
            return failed("connection failed");
        case AnswerRead::Ended:
            break;
    }
    if (answer.state() == HttpAnswerReader::State::Broken) {
        return failed(answer.fault());
    }
    // Kept before the judgement, so that a refusal such as 404 leaves its status too.
    lastStatus_ = answer.status();
    if (!answer.delivered()) {
        return failed(answer.statusLine());
    }
    return Outcome::Delivered;
}

}  // namespace net
