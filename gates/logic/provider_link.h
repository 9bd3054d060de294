#pragma once

#include <functional>
#include <string>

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

// What an exchange that brought no answer tells the user (Russian, marked
// for translation); sending: of a request that left, that the SMS may have gone.
std::string providerNoAnswerText(const net::HttpResult& result, bool sending);

}  // namespace gates
