#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "servers/smtp_script.h"

// A line-based TCP server on 127.0.0.1 that answers as a test scripts it:
// any reply, one byte per write, several replies at once, a stall or a
// dropped connection at any step. It speaks just enough SMTP to know when a
// message body runs (after a "354" answer, up to the line ".").
class ScriptedServer {
public:
    using Answer = smtp_script::Answer;
    using Received = smtp_script::Received;
    using Script = smtp_script::Script;

    ScriptedServer(Answer greeting, Script script);
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    std::uint16_t port() const { return port_; }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    // Everything received so far, over every connection.
    std::vector<Received> received() const;
    std::vector<std::string> commands() const;  // command lines only
    std::vector<std::string> bodies() const;
    int connections() const { return connections_.load(); }
    // Waits (bounded) until the client has closed its connection.
    bool waitForClientClose(int ms = 5000) const;

    // A server that answers every command like a willing mail server.
    static Answer greeting220() { return {"220 test ready\r\n"}; }
    static Answer willing(const Received& r) { return smtp_script::willing(r); }

private:
    void serve();
    void session(int fd);
    bool send(int fd, const Answer& answer);

    Answer greeting_;
    Script script_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> connections_{0};
    std::atomic<bool> clientOpen_{false};
    mutable std::mutex mutex_;
    std::vector<Received> received_;
    std::thread thread_;
};
