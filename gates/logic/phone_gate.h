#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gates/logic/gate.h"
#include "gates/logic/gate_secrets.h"
#include "settings/logic/settings.h"

namespace gates {

// The user's own Android phone running the SMS gateway app: the whole text
// goes to it in one JSON request, and the phone cuts it into SMS itself.
std::unique_ptr<Gate> makePhoneGate(const Settings& settings, const std::string& host);

// Follows the messages of ids, which the phone took in an earlier run.
std::unique_ptr<Gate> makePhoneFollower(const Settings& settings, std::vector<std::string> ids);

// Every request signs in to the phone.
GateSecrets phoneSecrets(const Settings& settings);

}  // namespace gates
