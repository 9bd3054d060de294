#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace net {

// Reads an HTTP answer however its bytes arrive: the status line and the
// headers, then the body up to Content-Length, through the chunked transfer
// coding when asked to, or else until the connection closes. Interim 1xx
// answers are skipped. The body is kept by count only unless a room is given.
class HttpAnswerReader {
public:
    enum class State { Reading, Complete, Broken };

    // Larger header sections are refused: memory stays bounded.
    static constexpr std::size_t kMaxHeaderBytes = 64 * 1024;
    // A chunk-size line longer than this is no chunk size.
    static constexpr std::size_t kMaxChunkLine = 1024;

    struct Reading {
        // The body bytes kept; a longer body breaks the answer. 0: none kept.
        std::size_t bodyRoom = 0;
        // "Transfer-Encoding: chunked" frames the body (HTTP/1.1 answers).
        bool chunked = false;
    };

    HttpAnswerReader() = default;
    explicit HttpAnswerReader(Reading reading) : reading_(reading) {}

    State feed(std::string_view bytes);
    // The peer closed the connection.
    State closed();

    State state() const { return state_; }
    // The final status of a complete answer, and its line as the server wrote it.
    int status() const { return status_; }
    const std::string& statusLine() const { return statusLine_; }
    // What was wrong with a broken answer.
    const std::string& fault() const { return fault_; }
    // The body as far as it has come, when a room was given.
    const std::string& body() const { return body_; }

    // Complete with a status below 400: delivered, whatever the status says
    // beyond that (a redirection is not followed).
    bool delivered() const { return state_ == State::Complete && status_ < 400; }

private:
    enum class Framing { Length, Chunked, UntilClose };
    enum class Chunk { Size, Data, DataEnd, Trailer };

    State fail(std::string fault);
    State parseHeaders(std::string_view section);
    // Each takes what it can of bytes and says how many it took.
    std::size_t feedBody(std::string_view bytes);
    std::size_t feedChunked(std::string_view bytes);
    // Appends bytes up to the end of a line to line_; the line once whole.
    std::optional<std::string> takeLine(std::string_view& bytes, std::size_t room);
    bool keep(std::string_view bytes);

    Reading reading_;
    State state_ = State::Reading;
    std::string header_;
    bool inBody_ = false;
    Framing framing_ = Framing::UntilClose;
    std::size_t bodyLeft_ = 0;
    Chunk chunk_ = Chunk::Size;
    std::string line_;
    std::size_t trailerBytes_ = 0;
    std::string body_;
    int status_ = 0;
    std::string statusLine_;
    std::string fault_;
};

}  // namespace net
