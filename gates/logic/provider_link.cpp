#include "gates/logic/provider_link.h"

#include "net/logic/base64.h"

namespace gates {

namespace {

// The request as a proxy takes it: the whole address in its first line, and
// the proxy's sign-in after the Host line.
std::string forProxy(const ProviderRequest& request, const net::HttpProxy& proxy) {
    std::string bytes = request.bytes;
    const std::size_t space = bytes.find(' ');
    bytes.insert(space + 1, "http://" + request.hostHeader);
    if (net::signsIn(proxy)) {
        const std::size_t hostEnd = bytes.find("\r\n", bytes.find("\r\nHost: ") + 2);
        bytes.insert(hostEnd + 2, "Proxy-Authorization: Basic " +
                                      net::basicCredentials(proxy.user, proxy.password) + "\r\n");
    }
    return bytes;
}

}  // namespace

net::HttpResult providerFetch(net::ByteLink& link, const ProviderRequest& request,
                              const net::HttpProxy& proxy, const net::HttpLimits& limits,
                              const std::function<bool()>& stopped) {
    if (proxy.host.empty()) {
        return net::fetch(link, request.target, request.bytes, limits, stopped);
    }
    const auto at = net::connectTarget({request.hostHeader, "/", proxy});
    net::HttpResult unreachable;
    unreachable.failure = net::HttpResult::Failure::Unreachable;
    if (!at) {
        return unreachable;
    }
    if (!request.target.tls) {
        return net::fetch(link, {*at, false, {}}, forProxy(request, proxy), limits, stopped);
    }
    // HTTPS through the proxy's CONNECT tunnel.
    return unreachable;
}

}  // namespace gates
