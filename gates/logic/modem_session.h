#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "gates/logic/at_dialogue.h"
#include "gates/logic/modem_pin_mark.h"
#include "settings/logic/settings.h"

// The modem made ready to send: it answers, speaks in numbers without echo,
// has its SIM open (the PIN given once, never again after a refusal, a PUK
// never) and is registered in a network; then PDU mode and, where asked,
// delivery reports.
namespace gates::modem {

struct Access {
    std::string port;
    std::uint32_t speed = 115200;
    std::string pin;  // Windows-1251 as stored; digits only to be used
    std::shared_ptr<PinMark> pinMark;
    std::string centre;
    bool reports = true;
    std::uint8_t validity = 0xA7;  // one day
};

Access accessOf(const Settings& settings, std::shared_ptr<PinMark> pinMark);

// Why the settings cannot be used, or nothing.
std::optional<std::string> accessRefusal(const Access& access);

struct Ready {
    std::optional<std::string> failure;  // empty: the send was stopped
    // Status reports arrive as +CDS (and need AT+CNMA after each).
    bool reportsOn = false;
    bool acknowledge = false;
};

// pause waits between asking again (false: the send is to stop).
using Pause = std::function<bool(std::chrono::milliseconds)>;

// The first command: does a modem answer at all (2 s)?
std::optional<std::string> greet(at::Dialogue& dialogue, const std::string& port);

// The SIM open: the failure, or nothing (an empty failure: stopped). A PIN
// the SIM refuses is marked so.
std::optional<std::string> openSim(at::Dialogue& dialogue, const Access& access,
                                   const Pause& pause);
std::optional<std::string> awaitRegistration(at::Dialogue& dialogue, const Pause& pause);

// All of it, then PDU mode and the reports.
Ready prepare(at::Dialogue& dialogue, const Access& access, const Pause& pause);

// The failure of a step that the modem did not answer with OK.
std::string stepFailure(const char* command, const at::Answer& answer);

// Time limits of the steps.
inline constexpr std::chrono::milliseconds kGreeting = std::chrono::seconds(2);
inline constexpr std::chrono::milliseconds kStep = std::chrono::seconds(10);
inline constexpr std::chrono::milliseconds kSubmit = std::chrono::seconds(30);

}  // namespace gates::modem
