#pragma once

#include "common/data_folder.h"
#include "common/reporter.h"
#include "platform/logic/password_protection.h"
#include "platform/logic/reg_file_store.h"

class TfmMain;
class TfmAbout;
class TfmOptions;
class TfmAdd;
class TfmSearch;
class TfmPBook;
class TfmProxy;

// The program's windows, one each for the whole run.
struct Forms {
    TfmMain* fmMain = nullptr;
    TfmAbout* fmAbout = nullptr;
    TfmOptions* fmOptions = nullptr;
    TfmAdd* fmAdd = nullptr;
    TfmSearch* fmSearch = nullptr;
    TfmPBook* fmPBook = nullptr;
    TfmProxy* fmProxy = nullptr;
};

// What every window of a run shares: where the data files and the settings
// live, how failures reach the user, and the windows themselves.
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
    // Set at start-up when a required data file is missing: the program then
    // ends before its message loop, writing nothing.
    bool endRequested = false;
    Forms forms;
};
