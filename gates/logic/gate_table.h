#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "settings/logic/settings.h"

// The sending routes, described once. The counts, the main window's layout,
// the Options dialog's choice and the Send command read this table; a new
// gate is one more entry and one more sender.
namespace gates {

// How a top-panel control of the main window looks for a gate.
enum class Shown { No, Yes, Unchanged };

struct GateFields {
    Shown cyrillicChoice;  // rgKir
    Shown operatorBox;     // cbProvide
    Shown subjectBox;      // edSabject
    Shown subjectLabel;    // Label3
};

// The characters of an SMS that a gate keeps for itself.
struct ReserveRule {
    int fixed;                  // always
    bool ownAddressAndSubject;  // plus the own address's and the subject's lengths
    int cyrillic;               // plus this with the Cyrillic choice "Да"
    int numbering;              // plus this with numbering on
};

struct GateInfo {
    TGate gate;
    int storedIndex;             // "Gate" in the settings, the Options item index
    const char* optionsCaption;  // UTF-8
    ReserveRule reserve;
    GateFields fields;
    const char* defaultHost;  // host or host:port
};

std::span<const GateInfo> gateTable();
const GateInfo& gateInfo(TGate gate);
// The gate stored or chosen as index; nothing outside the table.
std::optional<TGate> gateAt(int storedIndex);
bool numberingApplies(TGate gate);

// What the gate leaves of an SMS for message text.
struct ReserveInputs {
    std::size_t ownAddressLength = 0;
    std::size_t subjectLength = 0;
    bool cyrillic = false;
    bool numeric = false;
};
int reserveOf(TGate gate, const ReserveInputs& inputs);

}  // namespace gates
