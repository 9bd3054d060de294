#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "net/logic/tls_problem.h"

// What the protocols need of a connection: bytes in and out with time limits.
// The sockets implement it; tests feed it chunks of their own.
namespace net {

// Why the last operation of a connection failed.
enum class NetError {
    None,
    Unreachable,  // host not resolved, connection refused, network down
    Timeout,      // the time limit ran out
    Closed,       // the peer closed the connection
    Aborted,      // abort() was called
    Io,           // any other socket error
    Tls,          // the TLS handshake failed
    Certificate,  // the server's certificate did not verify
    CaFile,       // the file of trusted certificates held none
};

// Whom a TLS connection must reach: the name its certificate must carry,
// and a PEM file of authorities trusted beside the system's (none if empty).
struct TlsPeer {
    std::string name;
    std::string caFile;
};

// Used in blocking style on one thread; only abort() may come from another.
class ByteLink {
public:
    using Duration = std::chrono::milliseconds;

    virtual ~ByteLink() = default;

    virtual bool connectTo(const std::string& host, std::uint16_t port, Duration timeout) = 0;
    // Turns the open connection into TLS: the certificate is verified and its
    // name checked. Nothing read or written may be pending.
    virtual bool startTls(const TlsPeer& peer, Duration timeout) = 0;
    virtual bool writeAll(std::string_view bytes, Duration timeout) = 0;
    // Appends whatever has arrived, waiting for at least one byte.
    virtual bool readSome(std::string& out, Duration timeout) = 0;
    // Sends what is pending, then closes.
    virtual void close() = 0;
    // Any thread: the call in progress, and every later one, fail with
    // NetError::Aborted within a short moment.
    virtual void abort() = 0;

    // The name the resolver is asked for and a certificate must carry, for a
    // host as the settings hold it (Windows-1251); empty when it has none.
    virtual std::string lookupName(const std::string& host) const { return host; }
    // This end's address once connected (dotted IPv4, or IPv6 text), or empty.
    virtual std::string localAddress() const { return {}; }

    virtual NetError error() const = 0;
    // After a Tls or Certificate failure: why, in the TLS library's words
    // and, for a certificate, as a problem of its own.
    virtual const std::string& tlsText() const = 0;
    virtual CertificateProblem certificateProblem() const = 0;
};

// A new, unconnected link each call.
using LinkMaker = std::function<std::shared_ptr<ByteLink>()>;

}  // namespace net
