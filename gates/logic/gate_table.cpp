#include "gates/logic/gate_table.h"

#include "common/tr_mark.h"

#include <array>

#include "gates/logic/email_gate.h"
#include "gates/logic/phone_gate.h"
#include "gates/logic/web_gates.h"

namespace gates {

namespace {

const std::array<GateRow, 4> kGates{{
    {0,
     "email",
     "Email",
     {Shown::No, Shown::Yes, Shown::Yes, Shown::Yes},
     false,
     true,
     &Settings::SMTP,
     &makeEmailGate,
     &emailSecrets},
    {1,
     "kyivstar",
     PARLINO_TR_NOOP("Messages", "Шлюз Kyivstar, UMS, Well-Com, Golden Telekom"),
     {Shown::Yes, Shown::No, Shown::No, Shown::Unchanged},
     true,
     false,
     &Settings::KyivstarHost,
     &makeKyivstarGate,
     &webSecrets},
    {2,
     "orbis",
     PARLINO_TR_NOOP("Messages", "Шлюз Orbis_Site (по всему миру 2 SMS на один номер)"),
     {Shown::No, Shown::No, Shown::No, Shown::No},
     true,
     false,
     &Settings::OrbisHost,
     &makeOrbisGate,
     &webSecrets},
    {3,
     "phone",
     PARLINO_TR_NOOP("Messages", "Мой телефон (Android)"),
     {Shown::No, Shown::No, Shown::No, Shown::No},
     false,
     false,
     &Settings::PhoneUrl,
     &makePhoneGate,
     &phoneSecrets,
     true},
}};

}  // namespace

std::span<const GateRow> gateTable() {
    return kGates;
}

const GateRow* rowAt(std::span<const GateRow> table, int storedIndex) {
    for (const auto& row : table) {
        if (row.storedIndex == storedIndex) {
            return &row;
        }
    }
    return nullptr;
}

const GateRow* rowNamed(std::span<const GateRow> table, std::string_view name) {
    for (const auto& row : table) {
        if (row.name == name) {
            return &row;
        }
    }
    return nullptr;
}

const GateRow& storedRow(std::span<const GateRow> table, std::uint32_t stored) {
    for (const auto& row : table) {
        if (static_cast<std::uint32_t>(row.storedIndex) == stored) {
            return row;
        }
    }
    return table.front();
}

std::unique_ptr<Gate> makeGate(const GateRow& row, const Settings& settings) {
    return row.make(settings, settings.*row.host);
}

}  // namespace gates
