/*
 * Plays scripted HTTP answers on a loopback socket and keeps what clients sent. One thread accepts
 * connections, pairs each with the next scripted answer or the fallback, and starts a worker
 * thread for it. Except for a drop, the worker reads and stores the request, then sits out the
 * delay and writes the answer. mutex_ guards the script, fallback, stored requests and connection
 * count, while stopping_ ends the loops in every thread. Answers are picked at accept, so a script
 * must be set before its client connects.
 */
#include "servers/capture_server.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "servers/loopback_listener.h"

namespace {

// Every wait is cut into slices this long so that stopping is never held up.
constexpr int kSliceMs = 20;
// A request that stops arriving for this long is kept as it is.
constexpr auto kRequestIdle = std::chrono::seconds(5);

// The expected size of a request whose headers have arrived, or 0.
std::size_t expectedSize(const std::string& bytes) {
    auto end = bytes.find("\r\n\r\n");
    if (end == std::string::npos) {
        return 0;
    }
    // Without a Content-Length the request ends at the blank line. With the blank line found at 34
    // and a length of 5, the whole is 34 + 4 + 5 = 43 bytes.
    std::size_t length = 0;
    auto pos = bytes.find("\r\nContent-Length: ");
    // A match beyond the blank line is body text, not a header.
    if (pos != std::string::npos && pos < end) {
        length = std::stoul(bytes.substr(pos + 18));
    }
    return end + 4 + length;
}

}  // namespace

CaptureServer::Answer CaptureServer::status(int code) {
    return reply("HTTP/1.0 " + std::to_string(code) + " Test\r\nContent-Length: 2\r\n\r\nok");
}

CaptureServer::CaptureServer(bool ipv6) : ipv6_(ipv6), fallback_(status(200)) {
    LoopbackListener listener = listenOnLoopback(64, ipv6);
    listener_ = listener.fd;
    port_ = listener.port;
    // Started last, because the thread reads listener_ at once.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

CaptureServer::~CaptureServer() {
    stopping_ = true;
    // Only the accepting thread adds to workers_, so it must end before the list is walked.
    acceptor_.join();
    for (auto& worker : workers_) {
        worker.join();
    }
    ::close(listener_);
}

std::string CaptureServer::address() const {
    return (ipv6_ ? "[::1]:" : "127.0.0.1:") + std::to_string(port_);
}

void CaptureServer::script(std::vector<Answer> answers) {
    std::lock_guard lock(mutex_);
    script_.assign(answers.begin(), answers.end());
}

void CaptureServer::setFallback(Answer answer) {
    std::lock_guard lock(mutex_);
    fallback_ = std::move(answer);
}

std::vector<std::string> CaptureServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

bool CaptureServer::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    // The condition is tested before waiting, so requests already stored count; false means the
    // time ran out first.
    return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

std::size_t CaptureServer::connections() const {
    std::lock_guard lock(mutex_);
    return connections_;
}

void CaptureServer::acceptLoop() {
    while (!stopping_) {
        pollfd p{listener_, POLLIN, 0};
        if (::poll(&p, 1, kSliceMs) <= 0) {
            continue;
        }
        int fd = ::accept(listener_, nullptr, nullptr);
        if (fd < 0) {
            continue;
        }
        int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        Answer answer;
        {
            // Picked here rather than in the worker, so the order of accepting decides who gets
            // which answer.
            std::lock_guard lock(mutex_);
            ++connections_;
            if (script_.empty()) {
                answer = fallback_;
            } else {
                answer = std::move(script_.front());
                script_.pop_front();
            }
        }
        workers_.emplace_back([this, fd, answer = std::move(answer)] { serve(fd, answer); });
    }
}

std::string CaptureServer::readRequest(int fd) {
    std::string bytes;
    auto idleSince = std::chrono::steady_clock::now();
    while (!stopping_ && std::chrono::steady_clock::now() - idleSince < kRequestIdle) {
        std::size_t expected = expectedSize(bytes);
        if (expected != 0 && bytes.size() >= expected) {
            break;
        }
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, kSliceMs) <= 0) {
            continue;
        }
        char buffer[16384];
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
        // Each arrival restarts the idle time, so a slow but steady request is read to its end.
        idleSince = std::chrono::steady_clock::now();
    }
    return bytes;
}

void CaptureServer::serve(int fd, Answer answer) {
    if (answer.kind != Answer::Kind::Drop) {
        std::string request = readRequest(fd);
        {
            // Stored before the delay and the answer, so a test can see the request while its
            // client still waits.
            std::lock_guard lock(mutex_);
            requests_.push_back(std::move(request));
        }
        changed_.notify_all();
    }
    for (auto until = std::chrono::steady_clock::now() + answer.delay;
         !stopping_ && std::chrono::steady_clock::now() < until;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kSliceMs));
    }
    // Ten bytes at four per write go out as 4, 4 and 2. Empty bytes give a step of 0, but then the
    // loop never runs.
    std::size_t step = answer.bytesPerWrite == 0 ? answer.bytes.size() : answer.bytesPerWrite;
    for (std::size_t i = 0; i < answer.bytes.size() && !stopping_; i += step) {
        if (i > 0) {
            // Lets every piece arrive in a read of its own.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        auto piece = std::string_view(answer.bytes).substr(i, step);
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that would end the test process.
        if (::send(fd, piece.data(), piece.size(), MSG_NOSIGNAL) < 0) {
            break;
        }
    }
    if (answer.kind == Answer::Kind::Stall) {
        // Until the client closes or the server stops.
        while (!stopping_) {
            pollfd p{fd, POLLIN, 0};
            char byte;
            if (::poll(&p, 1, kSliceMs) > 0 && ::recv(fd, &byte, 1, 0) <= 0) {
                break;
            }
        }
    }
    ::close(fd);
}
