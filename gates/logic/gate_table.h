#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "gates/logic/gate.h"
#include "gates/logic/gate_secrets.h"
#include "settings/logic/settings.h"

// The program's own sending routes; the value is the row's stored index, the
// stored "Gate".
enum class TGate : std::uint8_t { gtEmail = 0, gtKyivstar = 1, gtOrbis = 2, gtPhone = 3 };

// The sending routes, one row each. The main window's layout, the Options
// dialog's choice and the Send command read this table; a new gate is one
// more row and one more file.
namespace gates {

// How a top-panel control of the main window looks for a gate.
enum class Shown { No, Yes, Unchanged };

struct GateFields {
    Shown cyrillicChoice;  // rgKir
    Shown operatorBox;     // cbProvide
    Shown subjectBox;      // edSabject
    Shown subjectLabel;    // Label3
};

struct GateRow {
    int storedIndex;             // "Gate" in the settings, the Options item index
    const char* name;            // a short Latin name
    const char* optionsCaption;  // UTF-8
    GateFields fields;
    bool numbering;  // the Options dialog's numbering applies to it
    bool stoppable;  // Send during its send stops it, the button reading "Остановить"
    std::string Settings::*host;  // the setting that names its server
    std::unique_ptr<Gate> (*make)(const Settings& settings, const std::string& host);
    // What its gate under the settings keeps secret (send_secrets.h gathers it).
    GateSecrets (*secrets)(const Settings& settings);
    // Its job goes on telling what became of the message after the send is over.
    bool followsDelivery = false;
};

std::span<const GateRow> gateTable();

// The row stored or chosen as index; null for an index not in the table.
const GateRow* rowAt(std::span<const GateRow> table, int storedIndex);

// The row of that short name (a journal record's gate, the command's
// --gate); null for a name not in the table.
const GateRow* rowNamed(std::span<const GateRow> table, std::string_view name);

// The row of a stored "Gate": the table's first for an index it does not hold.
const GateRow& storedRow(std::span<const GateRow> table, std::uint32_t stored);

// The row's gate under the settings given.
std::unique_ptr<Gate> makeGate(const GateRow& row, const Settings& settings);

}  // namespace gates
