#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/logic/byte_link.h"

// A serial port as a byte link, for a modem on a cable: opened by its path
// instead of connected to a host, and never TLS.
namespace net {

// Why the port could not be opened, or went away while in use.
enum class SerialError {
    None,
    NotFound,            // no such device
    Busy,                // another program holds it open
    PermissionDenied,    // the user may not open it (see deniedGroup())
    HeldByModemManager,  // ModemManager uses it: the program does not speak to it
    Gone,                // unplugged while in use
    Other,
};

// Used as a ByteLink: blocking on one thread, abort() from any. A read or a
// write on a port that went away fails with NetError::Closed and Gone here.
class SerialLink : public ByteLink {
public:
    // 8 data bits, no parity, one stop bit, no flow control.
    virtual bool openPort(const std::string& path, std::int32_t baudRate) = 0;
    virtual SerialError serialError() const = 0;
    // After PermissionDenied: the group that owns the device (as "dialout"), or empty.
    virtual std::string deniedGroup() const { return {}; }

    bool connectTo(const std::string&, std::uint16_t, Duration) override { return false; }
    bool startTls(const TlsPeer&, Duration) override { return false; }
    const std::string& tlsText() const override {
        static const std::string none;
        return none;
    }
    CertificateProblem certificateProblem() const override { return CertificateProblem::None; }
};

// A new, closed port link each call.
using SerialMaker = std::function<std::shared_ptr<SerialLink>()>;

}  // namespace net
