#pragma once

#include <memory>
#include <string>

#include "net/logic/byte_link.h"

// What the program uses of the transport module: connections. The sockets
// and the network library under them live in a module of their own, loaded
// at the first send or check (gates/transport_loader.h), so that start-up
// loads no network library.
namespace gates {

class Transport {
public:
    // A new connection, for use on any one thread.
    virtual std::shared_ptr<net::ByteLink> connection() = 0;
    // This machine's name, for EHLO.
    virtual std::string localHostName() = 0;

protected:
    ~Transport() = default;
};

}  // namespace gates

// The module's one exported symbol: the transport, which lasts the run.
extern "C" gates::Transport* parlino_transport();
