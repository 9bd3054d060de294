#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "gates/logic/provider_description.h"
#include "net/logic/http_fetch.h"
#include "settings/logic/settings.h"

// The request a provider's description makes of one message: each
// placeholder filled in its position's own escaping (URL path and query,
// form, JSON string, header value), never pasted into raw syntax.
namespace gates {

// What the user gave for the provider, in UTF-8.
struct ProviderValues {
    std::string provider;  // the description's name
    std::string server, account, token, sender;
    std::string caFile;

    const std::string& of(ProviderSlot slot) const;
};

ProviderValues providerValuesOf(const Settings& settings);

// One message's own values: the number in the description's form, the
// text with LF line breaks, and whether it goes in UCS-2.
struct ProviderMessage {
    std::string number;
    std::string text;
    bool ucs2 = false;
};

struct ProviderRequest {
    net::HttpTarget target;
    std::string hostHeader;  // "host[:port]" as the Host header names it
    std::string pathAndQuery;
    std::string bytes;  // the whole request as it goes to the server itself
};

// The request, or why it cannot be made (Russian, marked for translation):
// a value missing, a server address that is none, plain HTTP where the
// description does not allow it, a value that would break a header line.
// id fills {id} in the state query's.
std::variant<ProviderRequest, std::string> sendRequest(const ProviderDescription& d,
                                                       const ProviderValues& values,
                                                       const ProviderMessage& message);
std::variant<ProviderRequest, std::string> stateRequest(const ProviderDescription& d,
                                                        const ProviderValues& values,
                                                        const std::string& id);

// The token as each position writes it, for the masks of the dry run.
std::vector<std::string> writtenForms(const std::string& secret);

// Escapings, by position.
std::string queryEscaped(std::string_view text);
std::string formEscaped(std::string_view text);
std::string pathEscaped(std::string_view text);

}  // namespace gates
