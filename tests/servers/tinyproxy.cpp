/*
 * Writes a tinyproxy configuration, runs the proxy as a child process and stops it again. The
 * constructor calls start() up to three times, each with a newly picked port. The child's pid and
 * the port are the shared state: the port stays 0 until a connection succeeds, and the pid returns
 * to -1 after a failed attempt, so the destructor then has nothing to stop.
 */
#include "servers/tinyproxy.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "servers/loopback_listener.h"

namespace {

constexpr const char* kProgram = "/usr/bin/tinyproxy";

}  // namespace

Tinyproxy::Tinyproxy(const std::filesystem::path& folder, const std::string& user,
                     const std::string& password, std::vector<std::uint16_t> connectPorts)
    : folder_(folder), connectPorts_(std::move(connectPorts)) {
    if (::access(kProgram, X_OK) != 0) {
        return;
    }
    // Another process may take the free port first: then tinyproxy ends and
    // the next port is tried.
    for (int attempt = 0; attempt < 3 && port_ == 0; ++attempt) {
        start(user, password);
    }
}

void Tinyproxy::start(const std::string& user, const std::string& password) {
    std::uint16_t port = freeLoopbackPort();
    auto config = folder_ / "tinyproxy.conf";
    {
        // The inner block closes the stream, so the whole configuration is written out before the
        // child reads it.
        std::ofstream out(config);
        out << "Port " << port << "\n"
            << "Listen 127.0.0.1\n"
            << "Allow 127.0.0.1\n"
            << "BasicAuth " << user << " " << password << "\n"
            << "Timeout 30\n"
            << "MaxClients 20\n"
            << "LogLevel Info\n"
            << "LogFile \"" << (folder_ / "tinyproxy.log").string() << "\"\n"
            << "PidFile \"" << (folder_ / "tinyproxy.pid").string() << "\"\n";
        // A lone port 0: no CONNECT at all.
        for (std::uint16_t port :
             connectPorts_.empty() ? std::vector<std::uint16_t>{0} : connectPorts_) {
            out << "ConnectPort " << port << "\n";
        }
    }
    std::string configText = config.string();
    // With -d tinyproxy stays in the foreground, so the spawned pid is the server itself and
    // waitpid() sees it end.
    char* argv[] = {const_cast<char*>(kProgram), const_cast<char*>("-d"), const_cast<char*>("-c"),
                    configText.data(), nullptr};
    if (::posix_spawn(&pid_, kProgram, nullptr, nullptr, argv, environ) != 0) {
        pid_ = -1;
        return;
    }
    // Polls for about five seconds: 250 rounds of 20 ms.
    for (int i = 0; i < 250; ++i) {
        if (acceptsOnLoopback(port)) {
            port_ = port;
            return;
        }
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            // The child has been reaped, so its pid may be reused and must not be signalled later.
            pid_ = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

Tinyproxy::~Tinyproxy() {
    if (pid_ <= 0) {
        return;
    }
    // A SIGTERM that comes while tinyproxy is still starting can go unheeded.
    ::kill(pid_, SIGTERM);
    // Allows about two seconds, 100 rounds of 20 ms, before SIGKILL, which cannot be ignored.
    for (int i = 0; i < 100; ++i) {
        if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
}

std::string Tinyproxy::log() const {
    // Read afresh on each call; a missing file gives an empty string.
    std::ifstream in(folder_ / "tinyproxy.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
