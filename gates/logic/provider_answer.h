#pragma once

#include <string>

#include "gates/logic/provider_description.h"

// What a provider's answer says of a message, by its description's rules.
namespace gates {

struct ProviderVerdict {
    enum class Kind { Accepted, Fault, NoRule };
    Kind kind = Kind::NoRule;
    ProviderFault fault = ProviderFault::Other;
    std::string id;     // Accepted: the message id, where the description says where
    std::string words;  // the provider's own words: printable, at most 200 characters
};

ProviderVerdict judge(const ProviderDescription& d, int status, const std::string& body);

// The Russian message for a fault or an answer that fits no rule, the
// provider's words beside it.
std::string verdictText(const ProviderVerdict& verdict, int status);

// The value at pointer as text (a string itself, a number or a flag as JSON
// writes it); empty where there is none.
std::string firstText(const std::string& body, const std::string& pointer);

}  // namespace gates
