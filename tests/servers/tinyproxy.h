#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Debian's tinyproxy on a free loopback port, with Basic authorisation for one
// user, for as long as the object lives. Its configuration and log go into
// `folder`. CONNECT reaches the ports given alone.
class Tinyproxy {
public:
    Tinyproxy(const std::filesystem::path& folder, const std::string& user,
              const std::string& password, std::vector<std::uint16_t> connectPorts = {});
    ~Tinyproxy();
    Tinyproxy(const Tinyproxy&) = delete;
    Tinyproxy& operator=(const Tinyproxy&) = delete;

    // False when tinyproxy is not installed or did not start listening.
    bool running() const { return pid_ > 0 && port_ != 0; }
    std::uint16_t port() const { return port_; }
    std::string log() const;

private:
    void start(const std::string& user, const std::string& password);

    std::filesystem::path folder_;
    std::vector<std::uint16_t> connectPorts_;
    pid_t pid_ = -1;
    std::uint16_t port_ = 0;
};
