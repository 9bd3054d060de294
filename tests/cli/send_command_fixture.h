#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/logic/reg_key.h"
#include "support/temp_folder.h"

// The built parlino-send copied into a folder of its own with its
// data, run with a home of its own and no session bus.
class SendCommand {
public:
    struct Run {
        int status = -1;
        std::string out;
        std::string err;
    };

    SendCommand();

    // The settings the command reads; "LastPhone" marks them as written by the program.
    void store(const RegKey& key);
    // A sealed password for the settings, under a key file the command finds.
    std::string sealed(const std::string& password);
    std::filesystem::path dataFile(const std::string& name) const {
        return folder_.path() / "data" / name;
    }
    const std::filesystem::path& folder() const { return folder_.path(); }
    std::filesystem::path program() const { return folder_.path() / "parlino-send"; }
    QProcessEnvironment environment() const;

    // started is called once the process runs.
    Run run(const std::vector<std::string>& args, const std::string& input = {},
            const std::function<void(QProcess&)>& started = {}) const;

private:
    TempFolder folder_;
};

// The transcript's bytes between its marker lines, one piece per run of bytes.
std::vector<std::string> transcriptPieces(const std::string& transcript);
