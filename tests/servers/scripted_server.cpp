/*
 * Runs one background thread that takes clients one at a time and plays a scripted conversation
 * with each: the greeting first, then one answer for each command line or message body that the
 * reader cuts from the stream. The test's thread and the server's share the received list under a
 * mutex and the connection state through atomics. Waits for input poll in short slices, so the
 * destructor can set the stop flag and join.
 */
#include "servers/scripted_server.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "servers/loopback_listener.h"

namespace {

// Waits for input on fd in short slices, so that stopping the server is quick.
bool readable(int fd, const std::atomic<bool>& stopping) {
    while (!stopping.load()) {
        pollfd p{fd, POLLIN, 0};
        int n = ::poll(&p, 1, 20);
        if (n > 0) {
            return true;
        }
        if (n < 0) {
            return false;
        }
    }
    return false;
}

}  // namespace

ScriptedServer::ScriptedServer(Answer greeting, Script script)
    : greeting_(std::move(greeting)), script_(std::move(script)) {
    LoopbackListener listener = listenOnLoopback(4);
    listener_ = listener.fd;
    port_ = listener.port;
    // Started last: serve() uses listener_ without a lock, and the members it touches are all
    // constructed by now.
    thread_ = std::thread([this] { serve(); });
}

ScriptedServer::~ScriptedServer() {
    stopping_.store(true);
    // The listener is closed after the join, because until then the thread may still be polling
    // it.
    thread_.join();
    ::close(listener_);
}

std::vector<ScriptedServer::Received> ScriptedServer::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<std::string> ScriptedServer::commands() const {
    std::vector<std::string> out;
    // received() gives a copy taken under the lock, so the loop itself holds no lock.
    for (const auto& r : received()) {
        if (!r.body) {
            out.push_back(r.text);
        }
    }
    return out;
}

std::vector<std::string> ScriptedServer::bodies() const {
    std::vector<std::string> out;
    for (const auto& r : received()) {
        if (r.body) {
            out.push_back(r.text);
        }
    }
    return out;
}

bool ScriptedServer::waitForClientClose(int ms) const {
    for (int waited = 0; waited < ms; waited += 5) {
        // Both are needed: before the first connection clientOpen_ is false as well.
        if (connections_.load() > 0 && !clientOpen_.load()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

void ScriptedServer::serve() {
    while (readable(listener_, stopping_)) {
        int fd = ::accept(listener_, nullptr, nullptr);
        if (fd < 0) {
            continue;
        }
        // Set before the count rises, so that a waiter who sees the first connection does not take
        // an open client for a closed one.
        clientOpen_.store(true);
        connections_.fetch_add(1);
        session(fd);
        ::close(fd);
        clientOpen_.store(false);
    }
}

bool ScriptedServer::send(int fd, const Answer& answer) {
    if (answer.before) {
        answer.before();
    }
    if (answer.bytePerWrite) {
        for (char c : answer.bytes) {
            // MSG_NOSIGNAL turns a write to a client that has gone into an error instead of a
            // SIGPIPE that would end the test program.
            if (::send(fd, &c, 1, MSG_NOSIGNAL) != 1) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    } else if (!answer.bytes.empty() &&
               ::send(fd, answer.bytes.data(), answer.bytes.size(), MSG_NOSIGNAL) < 0) {
        return false;
    }
    if (answer.stall) {
        // Hold the connection until the client gives up on it.
        char sink[256];
        while (readable(fd, stopping_) && ::recv(fd, sink, sizeof sink, 0) > 0) {
        }
        return false;
    }
    return !answer.drop;
}

void ScriptedServer::session(int fd) {
    if (!send(fd, greeting_)) {
        return;
    }
    smtp_script::CommandReader reader;
    char chunk[4096];
    while (readable(fd, stopping_)) {
        ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) {
            return;
        }
        reader.feed(std::string_view(chunk, static_cast<std::size_t>(n)));
        while (auto r = reader.next()) {
            {
                std::lock_guard lock(mutex_);
                // Recorded before the answer goes out, so a client that has its reply can already
                // find the command in received().
                received_.push_back(*r);
            }
            Answer answer = script_(*r);
            // The reader must know the answer before the next call of next(): after a "354" the
            // following bytes are a body, not commands.
            reader.answered(*r, answer);
            if (!send(fd, answer)) {
                return;
            }
        }
    }
}
