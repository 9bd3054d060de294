#pragma once

#include "settings/logic/settings.h"
#include "ui/program_dialog.h"

struct Session;

// A gate's own dialog, which the Options dialog opens by the button the
// gate's row names (GateRow::dialogButton).
class GateDialog : public ProgramDialog {
    Q_OBJECT
public:
    using ProgramDialog::ProgramDialog;

    // The live values that this dialog holds.
    virtual void collect(Settings& settings) const = 0;
};

// How the dialog of the gate row of that name is made, from the settings read at start-up.
struct GateDialogRow {
    const char* gate;
    GateDialog* (*make)(Session& session, const Settings& stored, QWidget* owner);
};
