#pragma once

#include <functional>

#include "gates/logic/provider_request.h"
#include "net/logic/byte_link.h"
#include "net/logic/http_fetch.h"
#include "net/logic/http_request.h"

namespace gates {

// One request to the provider, straight or through the web gates' proxy
// when one is set (through a CONNECT tunnel), within the limits.
net::HttpResult providerFetch(net::ByteLink& link, const ProviderRequest& request,
                              const net::HttpProxy& proxy, const net::HttpLimits& limits,
                              const std::function<bool()>& stopped);

}  // namespace gates
