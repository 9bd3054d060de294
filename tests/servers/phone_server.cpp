/*
 * Runs a Python server as a child process, learns its port through a pipe and reads the requests
 * it saved as numbered files. The constructor returns early when a step fails, and the destructor
 * ends whatever was started.
 */
#include "servers/phone_server.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

// Started with posix_spawn rather than QProcess's fork, after which the
// thread checker mistakes our own locked fields for races.
PhoneServer::PhoneServer(const QStringList& options) {
    std::vector<std::string> args = {"/usr/bin/python3",
                                     PARLINO_SOURCE_DIR "/tests/servers/phone_server.py",
                                     folder_.path().string()};
    for (const auto& option : options) {
        args.push_back(option.toStdString());
    }
    // These pointers reach into the strings of args, which must stay unchanged until the spawn;
    // the list has to end in a null pointer.
    std::vector<char*> argv;
    for (auto& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the pipe's write end, after which it needs neither
    // original descriptor.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    const int spawned = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    // With the parent's write end closed, read returns 0 once the child is gone instead of
    // blocking.
    output_ = out[0];
    if (spawned != 0) {
        // Keeps the destructor from signalling or waiting for a process that never started.
        pid_ = -1;
        return;
    }
    // The server's first line is its port.
    std::string line;
    // One deadline covers the whole line, so output trickling in cannot stretch the wait past ten
    // seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (line.find('\n') == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                        deadline - std::chrono::steady_clock::now())
                        .count();
        pollfd ready{output_, POLLIN, 0};
        if (left <= 0 || ::poll(&ready, 1, static_cast<int>(left)) <= 0) {
            return;
        }
        char chunk[64];
        ssize_t n = ::read(output_, chunk, sizeof chunk);
        if (n <= 0) {
            return;
        }
        line.append(chunk, static_cast<std::size_t>(n));
    }
    try {
        unsigned long port = std::stoul(line);
        // Only 1 to 65535 is accepted; 70000 would otherwise be cut down to 4464 by the cast.
        port_ = port > 0 && port < 65536 ? static_cast<std::uint16_t>(port) : 0;
    } catch (const std::exception&) {
        port_ = 0;
    }
}

PhoneServer::~PhoneServer() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        bool ended = false;
        // Up to 250 checks 20 ms apart give the child about five seconds to end before SIGKILL. A
        // successful waitpid also reaps it, so no zombie remains.
        for (int i = 0; i < 250 && !ended; ++i) {
            ended = ::waitpid(pid_, nullptr, WNOHANG) == pid_;
            if (!ended) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        if (!ended) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    if (output_ >= 0) {
        ::close(output_);
    }
}

std::vector<std::string> PhoneServer::requests() const {
    std::vector<std::string> out;
    for (int n = 1;; ++n) {
        std::ifstream in(folder_.path() / (std::to_string(n) + ".req"), std::ios::binary);
        // The first missing number ends the list.
        if (!in) {
            return out;
        }
        std::ostringstream bytes;
        bytes << in.rdbuf();
        out.push_back(bytes.str());
    }
}
