// A run that a signal ends: the windows in a child process, sending to a
// scripted server on loopback, are sent SIGTERM.
#include <gtest/gtest.h>
#include <signal.h>

#include <QProcess>
#include <atomic>
#include <chrono>
#include <filesystem>

#include "common/file_io.h"
#include "journal/logic/journal.h"
#include "platform/logic/reg_file_store.h"
#include "servers/scripted_server.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using smtp_script::Answer;
using smtp_script::Received;

namespace {

class SignalledWindow : public testing::Test {
protected:
    void SetUp() override {
        fs::copy(fs::path(PARLINO_SOURCE_DIR) / "data", folder.path() / "data");
        fs::create_directories(folder.path() / "home");
    }

    // The windows sending 400 characters, three parts, to server by e-mail.
    void start(const ScriptedServer& server) {
        RegFileStore file(folder.path() / "config" / "settings.reg");
        RegKey key;
        key.set("EMail", std::string("alerts@example.org"));
        key.set("SMTP", server.address());
        key.set("Provide", std::string("UMC"));
        key.set("Gate", std::uint32_t{0});
        key.set("LastPhone", std::string("0501234567"));
        file.open();
        file.close(key);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString home = QString::fromStdString((folder.path() / "home").string());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", home);
        env.insert("XDG_RUNTIME_DIR", home);
        env.insert("LANGUAGE", "ru");
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        window.setProcessEnvironment(env);
        window.start(PARLINO_SIGNALLED_WINDOW,
                     {QString::fromStdString(folder.path().string()), QString(400, 'a')});
        ASSERT_TRUE(window.waitForStarted(10'000));
        pid = window.processId();
    }

    // Waits (bounded) until the child tells of a box.
    std::string waitForBox() {
        for (int i = 0; i < 100 && out.find("box: ") == std::string::npos; ++i) {
            window.waitForReadyRead(100);
            out += window.readAllStandardOutput().toStdString();
        }
        return out;
    }

    // Waits at most 10 s for the child to end: its status, -1 when it did not.
    int ended() {
        const auto begun = std::chrono::steady_clock::now();
        if (!window.waitForFinished(10'000)) {
            window.kill();
            window.waitForFinished(5'000);
            return -1;
        }
        took = std::chrono::steady_clock::now() - begun;
        out += window.readAllStandardOutput().toStdString();
        err = window.readAllStandardError().toStdString();
        return window.exitStatus() == QProcess::NormalExit ? window.exitCode() : -1;
    }

    std::vector<journal::Entry> records() const {
        journal::Journal kept(journal::fileIn(DataFolder(folder.path())), {});
        return kept.entries();
    }

    TempFolder folder;
    QProcess window;
    std::atomic<qint64> pid{0};
    std::string out;
    std::string err;
    std::chrono::steady_clock::duration took{};
};

}  // namespace

// A failure box open: the signal closes it, and the run ends as a close does.
TEST_F(SignalledWindow, ABoxOpenAtTheSignalKeepsNothingAlive) {
    std::atomic<int> bodies{0};
    ScriptedServer server(ScriptedServer::greeting220(), [&bodies](const Received& r) {
        return r.body && ++bodies == 2 ? Answer{"554 rejected\r\n"} : ScriptedServer::willing(r);
    });
    start(server);
    ASSERT_NE(waitForBox().find("box: Произошла ошибка при отправке SMS"), std::string::npos)
        << out;
    ::kill(static_cast<pid_t>(pid.load()), SIGTERM);
    EXPECT_EQ(ended(), 0) << err;
    // The closing steps ran: the number the send remembered is in the history.
    auto history = fileio::readLines(folder.path() / "data" / "telephone.dat");
    ASSERT_TRUE(history);
    EXPECT_NE(std::find(history->begin(), history->end(), "0501234567"), history->end());
    auto kept = records();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].confirmed, std::set<int>{1});
    EXPECT_FALSE(kept[0].result.empty());
}

// The part in hand held by the server, a notice due at the close: the part
// gets its seconds, what was confirmed is recorded, and the notice goes to
// standard error instead of a box nobody would close.
TEST_F(SignalledWindow, ASignalDuringAPartEndsTheRunWithinSeconds) {
    std::atomic<int> bodies{0};
    const fs::path history = folder.path() / "data" / "telephone.dat";
    ScriptedServer server(ScriptedServer::greeting220(), [&](const Received& r) {
        if (r.body && ++bodies == 2) {
            return Answer{{}, false, false, true, [&] {
                              // The history cannot be written at the close.
                              fs::remove(history);
                              fs::create_directories(history / "in the way");
                              ::kill(static_cast<pid_t>(pid.load()), SIGTERM);
                          }};
        }
        return ScriptedServer::willing(r);
    });
    start(server);
    EXPECT_EQ(ended(), 0) << err;
    EXPECT_LT(took, std::chrono::seconds(8));
    EXPECT_EQ(out.find("box: "), std::string::npos) << out;
    EXPECT_NE(err.find("parlino: "), std::string::npos) << err;
    EXPECT_NE(err.find("telephone.dat"), std::string::npos) << err;
    EXPECT_EQ(server.bodies().size(), 2u);
    auto kept = records();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].confirmed, std::set<int>{1});
    EXPECT_FALSE(kept[0].result.empty());
}
