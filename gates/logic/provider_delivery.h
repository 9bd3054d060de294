#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gates/logic/gate.h"
#include "net/logic/http_request.h"
#include "settings/logic/settings.h"

// What became of a message a provider took, where its description says how
// to ask: the provider's states in the journal's words, followed as the
// phone's are.
namespace gates {

struct ProviderDescription;
struct ProviderValues;

// The message id as the journal keeps it: the provider's name and its id,
// so that a later run asks the same provider; empty for an id that cannot
// be asked for again exactly as given.
std::string followedId(const std::string& provider, const std::string& id);

// The journal's states: Pending, Sent, Delivered, Failed, Cancelled.
bool isFinalProviderState(const std::string& state);
std::optional<std::string> providerStateWords(const std::string& state, const std::string& error);

// Asks for the state of the provider's message id until it is final.
void followProvider(const ProviderDescription& d, const ProviderValues& values,
                    const net::HttpProxy& proxy, const std::string& id, SendContext& context,
                    bool askAtOnce);

// A gate that sends nothing: it follows the messages of followedId's values
// in noted (one a recipient), taken in an earlier run.
std::unique_ptr<Gate> makeProviderFollower(const Settings& settings,
                                           std::vector<std::string> noted);

}  // namespace gates
