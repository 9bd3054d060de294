/*
 * Gives each test an installation of its own: the program, the shipped data and a home, all in one
 * temporary folder. The constructor lays the folder out, sealed and store put the key file and the
 * settings into the same configuration folder, and run starts the program with an environment that
 * points there. Files stay between runs of one SendCommand, so a later run sees what an earlier
 * one wrote.
 */
#include "cli/send_command_fixture.h"

#include <QDir>

#include "common/file_io.h"
#include "platform/logic/password_protection.h"
#include "platform/logic/reg_file_store.h"
#include "platform/posix/key_file_holder.h"

namespace fs = std::filesystem;

SendCommand::SendCommand() {
    fs::copy_file(PARLINO_SEND, program());
    // The shipped files, not the build's copies, which a run of the program may have changed.
    fs::copy(fs::path(PARLINO_SOURCE_DIR) / "data", folder_.path() / "data",
             fs::copy_options::recursive);
    fs::create_directories(folder_.path() / "home");
}

QProcessEnvironment SendCommand::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString home = QString::fromStdString((folder_.path() / "home").string());
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/config");
    env.insert("XDG_DATA_HOME", home + "/data");
    env.insert("XDG_RUNTIME_DIR", home);
    // The command's own words, in Russian whatever the machine's language.
    env.insert("LANGUAGE", "ru");
    // Without the bus and the displays a run cannot reach the desktop session of whoever runs the
    // tests; the runtime folder moved above for the same reason.
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    return env;
}

void SendCommand::store(const RegKey& key) {
    RegFileStore file(folder_.path() / "home/config/Parlino/settings.reg");
    // The marker goes into a copy, so a test can change its own key and store it again.
    RegKey all = key;
    if (!all.has("LastPhone")) {
        all.set("LastPhone", std::string());
    }
    file.open();
    file.close(all);
}

std::string SendCommand::sealed(const std::string& password) {
    fs::create_directories(folder_.path() / "home/config/Parlino");
    KeyFileHolder keyFile(folder_.path() / "home/config/Parlino/master.key");
    PasswordProtection protection(keyFile);
    // A failure to seal gives an empty string and no error, so it shows up only in the run that
    // uses it.
    return protection.protect(password).value_or("");
}

// A run that does not start within 10 seconds or finish within 60 keeps the status -1 and empty
// outputs.
SendCommand::Run SendCommand::run(const std::vector<std::string>& args, const std::string& input,
                                  const std::function<void(QProcess&)>& started) const {
    QProcess process;
    process.setProcessEnvironment(environment());
    QStringList list;
    for (const auto& arg : args) {
        list << QString::fromStdString(arg);
    }
    process.start(QString::fromStdString(program().string()), list);
    Run run;
    if (!process.waitForStarted(10'000)) {
        return run;
    }
    // Called before the input is written, so a test has the process id before the command can see
    // the end of its input.
    if (started) {
        started(process);
    }
    process.write(input.data(), static_cast<qint64>(input.size()));
    // A command that reads its text from standard input waits for its end, so the channel is
    // closed even when there is nothing to write.
    process.closeWriteChannel();
    if (!process.waitForFinished(60'000)) {
        process.kill();
        process.waitForFinished(5'000);
        return run;
    }
    // Death by a signal gives -1, which keeps it apart from the program's own exit codes.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

std::vector<std::string> transcriptPieces(const std::string& transcript) {
    std::vector<std::string> pieces;
    std::string piece;
    std::size_t at = 0;
    while (at < transcript.size()) {
        std::size_t end = transcript.find('\n', at);
        // The line break stays with its line, so a piece can be compared byte for byte.
        end = end == std::string::npos ? transcript.size() : end + 1;
        const std::string line = transcript.substr(at, end - at);
        if (line.starts_with("### ")) {
            // Neighbouring markers give no empty piece: "### a\nX\nY\n### b\n### c\nZ" gives
            // "X\nY\n" and "Z".
            if (!piece.empty()) {
                pieces.push_back(piece);
            }
            piece.clear();
        } else {
            piece += line;
        }
        at = end;
    }
    if (!piece.empty()) {
        pieces.push_back(piece);
    }
    return pieces;
}
