/*
 * Runs the window and the command-line sender against one telephone history and checks that
 * closing the window keeps the numbers of both. The window takes its number first, the command
 * then sends through a scripted server and exits, and the window closes last, so it has to allow
 * for a number that was added while it was open.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QProcess>
#include <filesystem>

#include "app/smsmain.h"
#include "common/file_io.h"
#include "servers/scripted_server.h"
#include "support/program_fixture.h"

namespace fs = std::filesystem;

// The window open while parlino-send sends from the same data folder, then
// the window closed: neither number is lost.
TEST(SharedHistory, TheWindowsCloseKeepsWhatTheCommandAdded) {
    ScriptedServer server(ScriptedServer::greeting220(), ScriptedServer::willing);
    ProgramFixture fixture;
    fixture.start();
    TfmMain& main = *fixture.program->fmMain();
    main.edTel->setText(QStringLiteral("0501111111"));
    main.RememberNumber();

    fs::copy_file(PARLINO_SEND, fixture.folder.path() / "parlino-send");
    const fs::path home = fixture.folder.path() / "home";
    fs::create_directories(home / "config/Parlino");
    ASSERT_TRUE(fileio::writeFileAtomically(
        home / "config/Parlino/settings.reg",
        "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Parlino]\r\n\"LastPhone\"=\"\"\r\n"
        "\"SMTP\"=\"" +
            server.address() + "\"\r\n\"Provide\"=\"UMC\"\r\n"));
    QProcess command;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Both variables point into the fixture, so the command reads the settings.reg written above
    // and not the settings of whoever runs the tests.
    env.insert("HOME", QString::fromStdString(home.string()));
    env.insert("XDG_CONFIG_HOME", QString::fromStdString((home / "config").string()));
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    command.setProcessEnvironment(env);
    command.start(QString::fromStdString((fixture.folder.path() / "parlino-send").string()),
                  {"--quiet", "--text", "disk full", "0502222222"});
    // waitForFinished runs no event loop, so the server has to answer without this thread's help.
    // It returns false after 30 s or if the command did not start.
    ASSERT_TRUE(command.waitForFinished(30'000));
    ASSERT_EQ(command.exitCode(), 0) << command.readAllStandardError().toStdString();

    main.close();
    auto kept = fileio::readLines(fixture.dataFile("telephone.dat"));
    ASSERT_TRUE(kept);
    for (const char* number : {"0501111111", "0502222222"}) {
        EXPECT_NE(std::find(kept->begin(), kept->end(), number), kept->end()) << number;
    }
    fixture.stop();
}
