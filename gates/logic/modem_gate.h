#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gates/logic/gate.h"
#include "gates/logic/gate_secrets.h"
#include "net/logic/serial_link.h"
#include "settings/logic/settings.h"

namespace gates {

// A GSM modem, or a phone that speaks AT commands, on a serial port: each
// part an SMS in PDU mode from the SIM in it.
std::unique_ptr<Gate> makeModemGate(const Settings& settings, const std::string& port);

// Reads the status reports the modem kept for the messages of ids (one a
// recipient), sent in an earlier run.
std::unique_ptr<Gate> makeModemFollower(const Settings& settings, std::vector<std::string> ids);

// The PIN, as the command that gives it.
GateSecrets modemSecrets(const Settings& settings);

// Why the port did not open, as the user is told.
std::string portFailure(const net::SerialLink& link, const std::string& port);

}  // namespace gates
