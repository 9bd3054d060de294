/*
 * Fetches one answer with its body over a link the caller supplies, directly or through a proxy.
 * Both public calls end in fetched(), which runs exchange() and closes the link; exchange() has
 * connected() bring the link up, then writes and reads under one deadline. A failure travels as an
 * HttpResult that names the stage it happened in, and a result without one means an answer was
 * read whole, whatever its status.
 */
#include "net/logic/http_fetch.h"

#include "net/logic/http_answer.h"
#include "net/logic/http_exchange.h"

namespace net {

namespace {

using Failure = HttpResult::Failure;

HttpResult failure(Failure why, std::string detail = {}) {
    HttpResult result;
    result.failure = why;
    result.detail = std::move(detail);
    return result;
}

// Brings the link up in a fixed order: connect, tunnel, then TLS. With a route the connection goes
// to the proxy, but the certificate must still carry the target server's name, as TLS runs through
// the tunnel. An empty result means success.
HttpResult connected(ByteLink& link, const HttpTarget& target, const HttpLimits& limits,
                     const ProxyRoute* route) {
    const HostPort& first = route ? route->proxy : target.server;
    if (!link.connectTo(first.host, first.port, limits.connect)) {
        return failure(link.error() == NetError::Timeout ? Failure::ConnectTimeout
                                                         : Failure::Unreachable);
    }
    if (route) {
        TunnelResult tunnel =
            openTunnel(link, target.server.host, target.server.port, route->login, limits);
        if (!tunnel.open()) {
            // The proxy's own status and the tunnel's failure go along, so the caller can tell a
            // refusal by the proxy from one by the server.
            HttpResult result = failure(Failure::Proxy, tunnel.detail);
            result.status = tunnel.status;
            result.tunnel = tunnel.failure;
            return result;
        }
    }
    if (target.tls && !link.startTls({target.server.host, target.caFile}, limits.connect)) {
        switch (link.error()) {
            case NetError::Certificate: {
                HttpResult result = failure(Failure::Certificate, link.tlsText());
                result.certificate = link.certificateProblem();
                return result;
            }
            case NetError::CaFile:
                return failure(Failure::CaFile);
            // The handshake has the connect limit, so running out of it counts as a connect
            // timeout.
            case NetError::Timeout:
                return failure(Failure::ConnectTimeout);
            default:
                return failure(Failure::Tls, link.tlsText());
        }
    }
    return {};
}

HttpResult exchange(ByteLink& link, const HttpTarget& target, std::string_view request,
                    const HttpLimits& limits, const std::function<bool()>& stopped,
                    const ProxyRoute* route, bool& written) {
    if (HttpResult result = connected(link, target, limits, route);
        result.failure != Failure::None) {
        return result;
    }
    // Asked only now because connecting may have taken long; up to here no byte of the request has
    // gone out.
    if (stopped && stopped()) {
        HttpResult result = failure(Failure::NotWritten);
        result.cut = true;
        return result;
    }
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + limits.answer;
    if (!link.writeAll(request, limits.answer)) {
        // Writing uses up the answer's limit, so a timeout here is reported as the answer's.
        return failure(link.error() == NetError::Timeout ? Failure::AnswerTimeout
                                                         : Failure::NotWritten);
    }
    // Set before reading, so that a later failure still shows the server may have acted on the
    // request.
    written = true;
    // A body longer than kMaxAnswerBody breaks the answer; chunked bodies are decoded.
    HttpAnswerReader answer({kMaxAnswerBody, true});
    switch (readAnswer(link, answer, deadline)) {
        case AnswerRead::OutOfTime:
            return failure(Failure::AnswerTimeout);
        case AnswerRead::LinkFailed:
            return failure(Failure::Link);
        case AnswerRead::Ended:
            break;
    }
    if (answer.state() == HttpAnswerReader::State::Broken) {
        return failure(Failure::Broken, answer.fault());
    }
    // The status is not judged: a 404 comes back with its body and no failure.
    HttpResult result;
    result.status = answer.status();
    result.body = answer.body();
    return result;
}

HttpResult fetched(ByteLink& link, const HttpTarget& target, std::string_view request,
                   const HttpLimits& limits, const std::function<bool()>& stopped,
                   const ProxyRoute* route) {
    bool written = false;
    HttpResult result = exchange(link, target, request, limits, stopped, route, written);
    if (result.failure != HttpResult::Failure::None) {
        // Taken from the link before close(), while its error is still that of the exchange; a cut
        // set by the stop check is kept.
        result.cut = result.cut || link.error() == NetError::Aborted;
        result.written = written;
    }
    link.close();
    return result;
}

}  // namespace

// No route comes back both for an empty host and for a proxy that connectTarget() gives no address
// for, so a caller that must tell them apart has to look at the host itself.
std::optional<ProxyRoute> proxyRoute(const HttpProxy& proxy) {
    if (proxy.host.empty()) {
        return std::nullopt;
    }
    auto at = connectTarget({{}, {}, proxy});
    if (!at) {
        return std::nullopt;
    }
    return ProxyRoute{*at, {proxy.user, proxy.password}};
}

HttpResult fetch(ByteLink& link, const HttpTarget& target, std::string_view request,
                 const HttpLimits& limits, const std::function<bool()>& stopped) {
    return fetched(link, target, request, limits, stopped, nullptr);
}

HttpResult fetchThroughProxy(ByteLink& link, const ProxyRoute& route, const HttpTarget& target,
                             std::string_view request, const HttpLimits& limits,
                             const std::function<bool()>& stopped) {
    return fetched(link, target, request, limits, stopped, &route);
}

}  // namespace net
