#pragma once

#include <memory>
#include <string>

#include "common/tr_mark.h"
#include "gates/logic/gate.h"
#include "gates/logic/gate_secrets.h"
#include "settings/logic/settings.h"

namespace gates {

// The operators' web gateway (Kyivstar, UMS, Well-Com, Golden Telekom).
std::unique_ptr<Gate> makeKyivstarGate(const Settings& settings, const std::string& host);
// The worldwide web gateway (Orbis).
std::unique_ptr<Gate> makeOrbisGate(const Settings& settings, const std::string& host);

// Both send the proxy's password, where they sign in to a proxy.
GateSecrets webSecrets(const Settings& settings);

// The dialog of the proxy they share, by its button in the Options dialog.
inline constexpr const char* kProxyDialog = PARLINO_TR_NOOP("Messages", "настройка прокси");

}  // namespace gates
