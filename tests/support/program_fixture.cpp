/*
 * Builds a throwaway program folder on disk and runs a session with its windows over it. Data and
 * settings files are written before start(), which takes the fixture's public fields as they stand
 * at that moment. The files stay readable after stop(), so a test can compare them with what was
 * there before.
 */
#include "support/program_fixture.h"

#include "common/file_io.h"

ProgramFixture::ProgramFixture() {
    std::filesystem::copy(std::filesystem::path(PARLINO_SOURCE_DIR) / "data",
                          folder.path() / "data", std::filesystem::copy_options::recursive);
}

ProgramFixture::~ProgramFixture() {
    stop();
}

void ProgramFixture::writeData(const std::string& name, const std::string& bytes) {
    fileio::writeFileAtomically(dataFile(name), bytes);
}

void ProgramFixture::writeSettings(const std::string& regeditText) {
    std::filesystem::create_directories(settingsFile().parent_path());
    fileio::writeFileAtomically(settingsFile(), regeditText);
}

std::string ProgramFixture::readSettings() const {
    return fileio::readFile(settingsFile()).value_or("");
}

std::map<std::string, std::string> ProgramFixture::snapshot() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (entry.is_regular_file()) {
            // Keys are paths relative to the folder, such as "config/settings.reg"; a file that
            // can't be read shows up as empty.
            files[entry.path().lexically_relative(folder.path()).string()] =
                fileio::readFile(entry.path()).value_or("");
        }
    }
    return files;
}

Session& ProgramFixture::start() {
    session = std::make_unique<Session>(DataFolder(folder.path()), reporter, store, passwords);
    session->gates = gates;
    session->gateDialogs = gateDialogs;
    session->soleCopy = soleCopy;
    // The flag is copied, so changing it later doesn't reach a running session.
    session->desktopHighContrast = [on = desktopHighContrast] { return on; };
    program = std::make_unique<Program>(*session);
    return *session;
}

void ProgramFixture::stop() {
    // The Program is built on the Session, so it has to go first.
    program.reset();
    session.reset();
}
