#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/program.h"
#include "support/capturing_reporter.h"
#include "support/memory_key_holder.h"
#include "support/temp_folder.h"
#include "ui/session.h"

// A program folder of its own in a temporary folder: the shipped data files
// in data/, the settings file beside them, the master key in memory.
class ProgramFixture {
public:
    ProgramFixture();
    ~ProgramFixture();

    std::filesystem::path dataFile(const std::string& name) const {
        return folder.path() / "data" / name;
    }
    std::filesystem::path settingsFile() const { return folder.path() / "config" / "settings.reg"; }

    void writeData(const std::string& name, const std::string& bytes);
    void writeSettings(const std::string& regeditText);
    std::string readSettings() const;
    // Every file below the folder with its content, to show what a run changed.
    std::map<std::string, std::string> snapshot() const;

    // Creates the windows as the program does at start-up.
    Session& start();
    void stop();

    TempFolder folder;
    CapturingReporter reporter;
    MemoryKeyHolder keys;
    PasswordProtection passwords{keys};
    RegFileStore store{settingsFile()};
    // The sending routes the session gets; a test may add its own.
    std::span<const gates::GateRow> gates = gates::gateTable();
    // The dialogs of the gates that have one; empty: the program's.
    std::span<const GateDialogRow> gateDialogs;
    // Whether the session runs as the one copy that holds the instance lock.
    bool soleCopy = false;
    // Whether the desktop the session finds asks for high contrast.
    bool desktopHighContrast = false;
    std::unique_ptr<Session> session;
    std::unique_ptr<Program> program;
};
