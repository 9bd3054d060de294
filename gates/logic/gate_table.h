#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gates/logic/gate.h"
#include "gates/logic/gate_secrets.h"
#include "settings/logic/own_setting.h"
#include "settings/logic/settings.h"

// The program's own sending routes; the value is the row's stored index, the
// stored "Gate". A row added later has no name here: its index is its value.
enum class TGate : std::uint8_t { gtEmail = 0, gtKyivstar = 1, gtOrbis = 2, gtPhone = 3 };

// The sending routes, one row each. The main window's layout, the Options
// dialog's choice, the settings' stored values and the Send command read
// this table; a new gate is one more row and its own files.
namespace gates {

// How a top-panel control of the main window looks for a gate.
enum class Shown { No, Yes, Unchanged };

struct GateFields {
    Shown cyrillicChoice;  // rgKir
    Shown operatorBox;     // cbProvide
    Shown subjectBox;      // edSabject
    Shown subjectLabel;    // Label3
};

// A gate that follows a message after its send: its send notes the id its
// server gave the message (a note of kind "message-id"), then each new state
// (kind "delivery"), which the journal keeps; at a later start the window
// asks for the states still open again.
struct FollowUp {
    // A gate that sends nothing: it follows the records of one send through
    // one gate, sent in an earlier run, from its first question on, ids
    // holding each record's message id in recipient order (the same id for
    // the recipients one request went to). Its send follows the one record's
    // ids[0]; its sendToEach every recipient's, each note naming its
    // recipient or coming in that recipient's turn.
    std::unique_ptr<Gate> (*make)(const Settings& settings, std::vector<std::string> ids);
    // The states after which nothing changes any more.
    bool (*isFinal)(const std::string& state);
    // A state as the user reads it (Russian, marked for translation), with
    // the recipient's error where it failed; nothing for a state it does not know.
    std::optional<std::string> (*words)(const std::string& state, const std::string& error);
    // Its wait holds the one link a new send of its row needs (a serial
    // port): that send cuts it.
    bool cutByNewSend = false;
};

// What a gate carries of the user's text: Windows-1251 sends a character
// outside the code page as "?", which the window warns of; Unicode loses none.
enum class Charset { Windows1251, Unicode };

struct GateRow {
    int storedIndex;             // "Gate" in the settings, the Options item index
    const char* name;            // a short Latin name
    const char* optionsCaption;  // UTF-8
    GateFields fields;
    bool numbering;  // the Options dialog's numbering applies to it
    bool stoppable;  // Send during its send stops it, the button reading "Остановить"
    std::string (*host)(const Settings& settings);  // the setting that names its server
    std::unique_ptr<Gate> (*make)(const Settings& settings, const std::string& host);
    // What its gate under the settings keeps secret besides its sealed own
    // values (send_secrets.h gathers both).
    GateSecrets (*secrets)(const Settings& settings);
    // The values it stores of its own, in the order written.
    std::span<const OwnSetting> own = {};
    // The dialog it is set up in, by the caption of the Options dialog's
    // button that opens it, marked for translation; rows naming the same one
    // share the dialog and its button. The dialog is made by the forms' row
    // of that name. Null: none.
    const char* dialog = nullptr;
    // Its job goes on telling what became of the message after the send is
    // over; null for a gate that does not.
    const FollowUp* followUp = nullptr;
    Charset charset = Charset::Windows1251;
};

// The program's rows.
std::span<const GateRow> gateTable();

// The table and the row after it, at the next stored index: a table that a
// window's session or the command's run is given in place of the program's.
std::vector<GateRow> tableWith(std::span<const GateRow> table, GateRow row);

// Every row's own values, in the table's order: what settings_io reads and writes.
std::vector<OwnSetting> ownSettings(std::span<const GateRow> table);

// The row stored or chosen as index; null for an index not in the table.
const GateRow* rowAt(std::span<const GateRow> table, int storedIndex);

// The row of that short name (a journal record's gate, the command's
// --gate); null for a name not in the table.
const GateRow* rowNamed(std::span<const GateRow> table, std::string_view name);

// The row of a stored "Gate": the table's first for an index it does not hold.
const GateRow& storedRow(std::span<const GateRow> table, std::uint32_t stored);

// The characters of what the row's gate sends (the text, and the subject
// where its layout shows one) that go as "?"; 0 for a Unicode row.
std::size_t lostCharacters(const GateRow& row, const Outgoing& outgoing);

// The row's gate under the settings given.
std::unique_ptr<Gate> makeGate(const GateRow& row, const Settings& settings);

}  // namespace gates
