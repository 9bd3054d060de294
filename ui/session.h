#pragma once

#include <functional>

#include "common/data_folder.h"
#include "common/reporter.h"
#include "gates/logic/gate_table.h"
#include "platform/logic/password_protection.h"
#include "platform/logic/reg_file_store.h"
#include "ui/gate_dialog.h"

// What every window of a run shares: where the data files and the settings
// live and how failures reach the user. No window reaches another through it:
// a window is handed the windows it opens.
struct Session {
    Session(DataFolder dataFolder, Reporter& reporter, RegFileStore& store,
            PasswordProtection& protection)
        : data(std::move(dataFolder)),
          reporter(reporter),
          settingsStore(store),
          passwords(protection) {}

    DataFolder data;
    Reporter& reporter;
    RegFileStore& settingsStore;
    PasswordProtection& passwords;
    // The sending routes: the program's own, or a test's.
    std::span<const gates::GateRow> gates = gates::gateTable();
    // The dialogs of the gates that have one; empty: the program's
    // (settings/gate_dialogs.h).
    std::span<const GateDialogRow> gateDialogs;
    // Set at start-up when a required data file is missing: the program then
    // ends before its message loop, writing nothing.
    bool endRequested = false;
    // This copy holds the one-instance lock: it alone may set a broken shared file aside.
    bool soleCopy = false;
    // Whether the desktop asks for high contrast: the look until the user
    // chooses one, so asked only then.
    std::function<bool()> desktopHighContrast = [] { return false; };
};
