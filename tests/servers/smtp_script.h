#pragma once

#include <functional>
#include <optional>
#include <string>

// How a scripted mail server answers, apart from any socket: the scripted
// server plays it over TCP, the scripted link in memory.
namespace smtp_script {

struct Answer {
    std::string bytes;                  // sent as they are
    bool bytePerWrite = false;          // one byte at a time
    bool drop = false;                  // close the connection after the bytes
    bool stall = false;                 // say nothing more until the client goes
    std::function<void()> before = {};  // runs first
};

// What arrived: a command line without its line end, or a whole message
// body as it came over the wire (dot-stuffed, up to and without ".\r\n").
struct Received {
    std::string text;
    bool body = false;
};

using Script = std::function<Answer(const Received&)>;

// An answer like a willing mail server's.
inline Answer willing(const Received& r) {
    if (r.body) {
        return {"250 queued\r\n"};
    }
    if (r.text.starts_with("DATA")) {
        return {"354 go ahead\r\n"};
    }
    if (r.text.starts_with("QUIT")) {
        return {"221 bye\r\n", false, true};
    }
    return {"250 ok\r\n"};
}

// Cuts what a client sends into command lines and message bodies: a body
// runs after a "354" answer, up to the line ".".
class CommandReader {
public:
    void feed(std::string_view bytes) { buffer_.append(bytes); }

    std::optional<Received> next() {
        if (inBody_) {
            std::size_t end = buffer_.starts_with(".\r\n") ? 0 : buffer_.find("\r\n.\r\n");
            if (end == std::string::npos) {
                return std::nullopt;
            }
            std::size_t bodyEnd = end == 0 ? 0 : end + 2;
            Received r{buffer_.substr(0, bodyEnd), true};
            buffer_.erase(0, bodyEnd + 3);
            return r;
        }
        std::size_t end = buffer_.find("\r\n");
        if (end == std::string::npos) {
            return std::nullopt;
        }
        Received r{buffer_.substr(0, end), false};
        buffer_.erase(0, end + 2);
        return r;
    }

    // The answer given to what next() returned last.
    void answered(const Received& r, const Answer& answer) {
        inBody_ = !r.body && answer.bytes.starts_with("354");
    }

private:
    std::string buffer_;
    bool inBody_ = false;
};

}  // namespace smtp_script
