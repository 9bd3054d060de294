#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// An HTTP server on a free loopback port that keeps the exact bytes of every
// request it receives and plays one scripted answer per connection: any
// status, an answer cut anywhere, a stall, a drop before the request.
// Standard C++ and POSIX sockets only, so tests and benchmarks alike use it.
class CaptureServer {
public:
    struct Answer {
        enum class Kind {
            Reply,  // read the request, write `bytes`, close
            Stall,  // read the request, write `bytes`, then nothing until the client or server goes
            Drop,   // close at once, reading nothing
        };
        Kind kind = Kind::Reply;
        std::string bytes;
        // Written in pieces of this many bytes, 0 for one write.
        std::size_t bytesPerWrite = 0;
        // How long the server thinks before it answers.
        std::chrono::milliseconds delay{0};
    };

    // An answer with this status and a short body.
    static Answer status(int code);
    static Answer reply(std::string bytes, std::size_t bytesPerWrite = 0) {
        return {Answer::Kind::Reply, std::move(bytes), bytesPerWrite, {}};
    }
    static Answer stall(std::string bytes = {}) {
        return {Answer::Kind::Stall, std::move(bytes), 0, {}};
    }
    static Answer drop() { return {Answer::Kind::Drop, {}, 0, {}}; }
    static Answer later(Answer answer, std::chrono::milliseconds delay) {
        answer.delay = delay;
        return answer;
    }

    // On ::1 instead of 127.0.0.1 when ipv6 is set.
    explicit CaptureServer(bool ipv6 = false);
    ~CaptureServer();
    CaptureServer(const CaptureServer&) = delete;
    CaptureServer& operator=(const CaptureServer&) = delete;

    std::uint16_t port() const { return port_; }
    // "127.0.0.1:port" or "[::1]:port", as a host setting names it.
    std::string address() const;

    // The answers of the next connections, in order; after them, `fallback`.
    void script(std::vector<Answer> answers);
    void setFallback(Answer answer);

    // The bytes of each connection's request, in the order the connections came.
    std::vector<std::string> requests() const;
    // Waits until `count` requests have been kept or the time has passed.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;
    // Connections accepted so far.
    std::size_t connections() const;

private:
    void acceptLoop();
    void serve(int fd, Answer answer);
    std::string readRequest(int fd);

    bool ipv6_ = false;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::deque<Answer> script_;
    Answer fallback_;
    std::vector<std::string> requests_;
    std::size_t connections_ = 0;
    std::vector<std::thread> workers_;
    std::thread acceptor_;
};
