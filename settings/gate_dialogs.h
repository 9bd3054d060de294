#pragma once

#include <span>

#include "ui/gate_dialog.h"

// The dialogs of the program's gates that have one, by their rows' names.
std::span<const GateDialogRow> gateDialogTable();
