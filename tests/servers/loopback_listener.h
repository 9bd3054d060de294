#pragma once

#include <cstdint>

// A socket listening on 127.0.0.1 (or ::1) at a port the system picks. Throws when
// none can be had, so that a test never waits on a server that is not there.
struct LoopbackListener {
    int fd = -1;
    std::uint16_t port = 0;
};

LoopbackListener listenOnLoopback(int backlog, bool ipv6 = false);

// A port on 127.0.0.1 that nothing listens on at this moment, for a program
// told to listen there.
std::uint16_t freeLoopbackPort();
// Whether something on 127.0.0.1 takes a connection at port.
bool acceptsOnLoopback(std::uint16_t port);
