#include "gates/logic/gate_table.h"

#include <array>

namespace gates {

namespace {

// The e-mail gate's four characters go to the subject's separator and the
// address's brackets; the web gates' to their form fields, and with numbering
// to the part number the web senders put in front of every part.
constexpr std::array<GateInfo, 3> kGates{{
    {TGate::gtEmail,
     0,
     "Email",
     {4, true, 0, 0},
     {Shown::No, Shown::Yes, Shown::Yes, Shown::Yes},
     defaults::kSmtpHost},
    {TGate::gtKyivstar,
     1,
     "Шлюз Kyivstar, UMS, Well-Com, Golden Telekom",
     {10, false, 80, 4},
     {Shown::Yes, Shown::No, Shown::No, Shown::Unchanged},
     defaults::kKyivstarHost},
    {TGate::gtOrbis,
     2,
     "Шлюз Orbis_Site (по всему миру 2 SMS на один номер)",
     {32, false, 0, 4},
     {Shown::No, Shown::No, Shown::No, Shown::No},
     defaults::kOrbisHost},
}};

}  // namespace

std::span<const GateInfo> gateTable() {
    return kGates;
}

const GateInfo& gateInfo(TGate gate) {
    for (const auto& info : kGates) {
        if (info.gate == gate) {
            return info;
        }
    }
    return kGates.front();
}

std::optional<TGate> gateAt(int storedIndex) {
    for (const auto& info : kGates) {
        if (info.storedIndex == storedIndex) {
            return info.gate;
        }
    }
    return std::nullopt;
}

bool numberingApplies(TGate gate) {
    return gateInfo(gate).reserve.numbering > 0;
}

int reserveOf(TGate gate, const ReserveInputs& in) {
    const ReserveRule& rule = gateInfo(gate).reserve;
    long long reserve = rule.fixed;
    if (rule.ownAddressAndSubject) {
        reserve += static_cast<long long>(in.ownAddressLength + in.subjectLength);
    }
    if (in.cyrillic) {
        reserve += rule.cyrillic;
    }
    if (in.numeric) {
        reserve += rule.numbering;
    }
    return reserve > 1'000'000 ? 1'000'000 : static_cast<int>(reserve);
}

}  // namespace gates
