#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/logic/byte_link.h"
#include "net/logic/time_limits.h"

// A connection through an HTTP proxy to any port, asked with CONNECT, over
// which TLS then starts as on a direct connection.
namespace net {

// The proxy's Basic login; no user: none is sent.
struct ProxyLogin {
    std::string user;
    std::string password;
};

struct TunnelResult {
    enum class Failure {
        None,
        BadHost,      // the host is no name or address a request line may carry
        BadLogin,     // the user name holds a colon or a line end
        Refused,      // the proxy answered with an error status
        LoginWanted,  // 407 (or 401): no login, or the wrong one
        Timeout,
        Closed,   // the proxy closed the connection before its answer was whole
        Broken,   // no HTTP answer, or bytes past it that TLS would have lost
        Aborted,  // the link was aborted
        Link,     // the connection failed otherwise
    };
    Failure failure = Failure::None;
    int status = 0;
    // The proxy's status line (printable characters only, as much as may be
    // shown), or what was wrong with its answer.
    std::string detail;

    bool open() const { return failure == Failure::None; }
};

// The CONNECT request for host (its lookup form, as ByteLink::lookupName
// gives it) and port, or nothing when it could not be written safely.
std::optional<std::string> tunnelRequest(const std::string& lookupName, std::uint16_t port,
                                         const ProxyLogin& login);

// Over a link connected to the proxy: asks it for a tunnel to host:port and
// reads its answer, within limits.connect. Once open, the link carries the
// server's bytes: startTls() may follow. The password is never part of the
// result.
TunnelResult openTunnel(ByteLink& link, const std::string& host, std::uint16_t port,
                        const ProxyLogin& login, const HttpLimits& limits);

}  // namespace net
