#pragma once

#include <memory>
#include <string>

#include "gates/logic/gate.h"
#include "gates/logic/gate_secrets.h"
#include "settings/logic/settings.h"

namespace gates {

// An SMS provider's HTTP API, or the user's own SMS server, as its
// description (provider_catalogue.h) says: the whole text in one request.
std::unique_ptr<Gate> makeProviderGate(const Settings& settings, const std::string& host);

// The provider's token, as each position of a request writes it.
GateSecrets providerSecrets(const Settings& settings);

// Its stored server address, the row's host.
std::string providerServer(const Settings& settings);

}  // namespace gates
