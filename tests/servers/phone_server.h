#pragma once

#include <sys/types.h>

#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

#include "support/temp_folder.h"

// The SMS gateway app's server as a phone runs it (phone_server.py), on a
// free loopback port, started for one test and stopped with it. It checks
// each request as the app does and keeps its exact bytes.
class PhoneServer {
public:
    // options as phone_server.py takes them after the folder: "--tls", ...
    explicit PhoneServer(const QStringList& options = {});
    ~PhoneServer();
    PhoneServer(const PhoneServer&) = delete;
    PhoneServer& operator=(const PhoneServer&) = delete;

    bool running() const { return port_ != 0; }
    std::uint16_t port() const { return port_; }
    // The requests so far, in the order they came.
    std::vector<std::string> requests() const;

private:
    TempFolder folder_;
    pid_t pid_ = -1;
    int output_ = -1;  // the server's standard output, kept open while it runs
    std::uint16_t port_ = 0;
};
