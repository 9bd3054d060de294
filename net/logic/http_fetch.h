#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/host_port.h"
#include "net/logic/byte_link.h"
#include "net/logic/http_request.h"
#include "net/logic/proxy_tunnel.h"
#include "net/logic/time_limits.h"

namespace net {

// Where one request goes: the server, and for https the TLS peer (the
// server's certificate is always verified).
struct HttpTarget {
    HostPort server;
    bool tls = false;
    std::string caFile;  // PEM authorities trusted beside the system's; may be empty
};

// The answer of one request, or where it went wrong.
struct HttpResult {
    enum class Failure {
        None,
        Unreachable,
        ConnectTimeout,
        Tls,
        Certificate,
        CaFile,
        NotWritten,
        AnswerTimeout,
        Broken,  // the answer is no HTTP answer, or it was cut off
        Link,    // the connection failed otherwise
        Proxy,   // the proxy gave no tunnel: see tunnel
    };
    Failure failure = Failure::None;
    int status = 0;
    std::string body;
    // The broken answer's fault, or the TLS library's words.
    std::string detail;
    bool cut = false;      // failed as the link was aborted, or stopped before the request
    bool written = false;  // the whole request had left
    CertificateProblem certificate = CertificateProblem::None;
    // Why the proxy gave no tunnel; its status and line in status and detail.
    TunnelResult::Failure tunnel = TunnelResult::Failure::None;
};

// The most of an answer's body that is kept: as much as its headers may take.
inline constexpr std::size_t kMaxAnswerBody = 64 * 1024;

// Connects, writes the request, reads the whole answer (Content-Length,
// chunked or until the close) and closes, in blocking style, within limits.
// stopped is asked once connected: the request is then not written, and the
// result is cut.
HttpResult fetch(ByteLink& link, const HttpTarget& target, std::string_view request,
                 const HttpLimits& limits, const std::function<bool()>& stopped = {});

// The HTTP proxy a request goes through.
struct ProxyRoute {
    HostPort proxy;
    ProxyLogin login;
};

// The route through the proxy as the proxy dialog holds it (the port of a
// host:port text wins over the port box); empty when it names no host and
// port, so the caller must tell that from no proxy (an empty host) itself.
std::optional<ProxyRoute> proxyRoute(const HttpProxy& proxy);

// As fetch, connecting to the proxy and through a tunnel it opens with
// CONNECT to the target, for plain http as for https: the proxy sees neither
// the request nor its answer. TLS, when asked for, runs with the target.
HttpResult fetchThroughProxy(ByteLink& link, const ProxyRoute& route, const HttpTarget& target,
                             std::string_view request, const HttpLimits& limits,
                             const std::function<bool()>& stopped = {});

}  // namespace net
