#pragma once

#include "settings/logic/settings.h"
#include "ui/program_dialog.h"

struct Session;

// A gate's own dialog, which the Options dialog opens by the button that the
// gate's row names (GateRow::dialog).
class GateDialog : public ProgramDialog {
    Q_OBJECT
public:
    using ProgramDialog::ProgramDialog;

    // The live values that this dialog holds.
    virtual void collect(Settings& settings) const = 0;
    // Before each opening: the values its opener holds now, of which it may
    // need some (the server it signs in to).
    virtual void opening(const Settings& /*live*/) {}
};

// How the dialog that gate rows name is made, and how its button looks in
// the Options dialog, where the buttons stand in the table's order.
struct GateDialogRow {
    // The name the rows give it (GateRow::dialog).
    const char* dialog;
    // From the settings read at start-up.
    GateDialog* (*make)(Session& session, const Settings& stored, QWidget* owner);
    // Its button's object name; null: "sb" and the first row's name naming it.
    const char* buttonName = nullptr;
    int buttonWidth = 169;
};
