#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "cli/logic/command_line.h"
#include "common/data_folder.h"
#include "gates/logic/gate_table.h"
#include "platform/logic/master_key.h"

// Where one run of parlino-send finds what it works with; the user's own
// (userPlace) unless a test gives others.
struct CommandPlace {
    std::span<const gates::GateRow> gates;
    std::filesystem::path settingsFile;
    DataFolder data;
    // The master key's holder; null: the keychain, else the key file beside the settings.
    MasterKeyHolder* keys = nullptr;
};

// The program's gates, the user's settings file, the data beside the program.
CommandPlace userPlace();

// One run of parlino-send with these arguments (those after the program's
// name), with the Qt Core application already made and the language
// installed. Returns the exit status.
int runCommand(const std::vector<std::string>& args, const CommandPlace& place);

// The send a request asks for.
int sendCommand(const cli::Request& request, const CommandPlace& place);
