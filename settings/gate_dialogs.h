#pragma once

#include <QString>
#include <span>
#include <vector>

#include "gates/logic/gate_table.h"
#include "ui/gate_dialog.h"

struct Session;

// The dialogs of the program's gates that have one, by the names their rows give them.
std::span<const GateDialogRow> gateDialogTable();

// The session's forms' table, or the program's where it gives none.
std::span<const GateDialogRow> gateDialogTable(const Session& session);

// A dialog that gate rows name, and the first of them.
struct NamedDialog {
    const GateDialogRow* form;
    const gates::GateRow* firstRow;
};

// Each dialog the rows name, once, in the order of the first row naming it;
// a name that the forms' table lacks is left out.
std::vector<NamedDialog> namedDialogs(std::span<const gates::GateRow> rows,
                                      std::span<const GateDialogRow> forms);

// Its button's object name: the form's, or "sb" and the first row's name
// capitalised ("sbPhone").
QString buttonName(const NamedDialog& dialog);
