#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "gates/logic/gate.h"

// A send that goes nowhere: the gate talks to links that answer as a willing
// server would, and what it writes is kept, secrets masked, in sending order.
namespace cli {

// Marks a line of the transcript that is no byte the gate wrote.
inline constexpr const char* kMarker = "### ";

// The gate's own bytes between marker lines; a marker after bytes that end
// without a line break starts on a line of its own. AUTH arguments,
// Authorization and Proxy-Authorization values and every one of secrets
// (gates::sendSecrets) read "***". words gives a marker's text as the user
// reads it.
std::string dryRun(gates::Gate& gate, const gates::Outgoing& outgoing,
                   std::span<const gates::Part> parts, const gates::SendLimits& limits,
                   const std::vector<std::string>& secrets = {},
                   const std::function<std::string(const std::string&)>& words = {});

// The same of a send to several numbers, as the gate's sendToEach makes it:
// one request for those a gate serves together. With more than one
// recipient, a part's or failure's marker begins with its number.
std::string dryRunToEach(gates::Gate& gate, const gates::Outgoing& outgoing,
                         std::span<const gates::Recipient> recipients,
                         const gates::SendLimits& limits,
                         const std::vector<std::string>& secrets = {},
                         const std::function<std::string(const std::string&)>& words = {});

}  // namespace cli
