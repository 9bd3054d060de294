#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace net {

// Reads an HTTP/1.0 answer however its bytes arrive: the status line and the
// headers, then the body (kept by count only) up to Content-Length or, without
// it, until the connection closes. Interim 1xx answers are skipped.
class HttpAnswerReader {
public:
    enum class State { Reading, Complete, Broken };

    // Larger header sections are refused: memory stays bounded.
    static constexpr std::size_t kMaxHeaderBytes = 64 * 1024;

    State feed(std::string_view bytes);
    // The peer closed the connection.
    State closed();

    State state() const { return state_; }
    // The final status of a complete answer.
    int status() const { return status_; }
    // What was wrong with a broken answer.
    const std::string& fault() const { return fault_; }

    // Complete with a status below 400: delivered, whatever the status says
    // beyond that (a redirection is not followed).
    bool delivered() const { return state_ == State::Complete && status_ < 400; }

private:
    State fail(std::string fault);
    State parseHeaders(std::string_view section);

    State state_ = State::Reading;
    std::string header_;
    bool inBody_ = false;
    std::optional<std::size_t> bodyLeft_;
    int status_ = 0;
    std::string fault_;
};

}  // namespace net
