#include "gates/logic/provider_link.h"

namespace gates {

net::HttpResult providerFetch(net::ByteLink& link, const ProviderRequest& request,
                              const net::HttpProxy& proxy, const net::HttpLimits& limits,
                              const std::function<bool()>& stopped) {
    if (proxy.host.empty()) {
        return net::fetch(link, request.target, request.bytes, limits, stopped);
    }
    const auto route = net::proxyRoute(proxy);
    if (!route) {
        net::HttpResult unreachable;
        unreachable.failure = net::HttpResult::Failure::Unreachable;
        return unreachable;
    }
    // The proxy sees neither the request nor its answer, plain HTTP included.
    return net::fetchThroughProxy(link, *route, request.target, request.bytes, limits, stopped);
}

}  // namespace gates
