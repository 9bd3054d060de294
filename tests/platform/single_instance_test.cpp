#include "platform/single_instance.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/logic/local_socket.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

TEST(SingleInstance, ALaterStartAsksTheRunningOneToShowItself) {
    TempFolder folder;
    const QString path = QString::fromStdString(folder.path().string());
    SingleInstance running(path);
    ASSERT_TRUE(running.claim());
    QSignalSpy shown(&running, &SingleInstance::showRequested);

    SingleInstance later(path);
    EXPECT_FALSE(later.claim());
    EXPECT_TRUE(later.askRunningCopyToShow());
    EXPECT_TRUE(shown.wait(5000));
}

TEST(SingleInstance, NoRunningCopyAnswersWithinTheLimit) {
    TempFolder folder;
    SingleInstance alone(QString::fromStdString(folder.path().string()));
    EXPECT_FALSE(alone.askRunningCopyToShow(200));
}

TEST(SingleInstance, ASocketLeftByAKilledRunIsReplacedAndACleanEndLeavesNothing) {
    TempFolder folder;
    const QString path = QString::fromStdString(folder.path().string());
    localsocket::listenAt((folder.path() / "parlino.socket").string());
    {
        SingleInstance running(path);
        ASSERT_TRUE(running.claim());
        QSignalSpy shown(&running, &SingleInstance::showRequested);
        EXPECT_TRUE(SingleInstance(path).askRunningCopyToShow());
        EXPECT_TRUE(shown.wait(5000));
    }
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{});
}

// Whatever else connects, a later start's request is answered at once, and
// only that one shows the window.
TEST(SingleInstance, PeersThatSendNothingOrNonsenseHoldNothingUp) {
    TempFolder folder;
    const QString path = QString::fromStdString(folder.path().string());
    const std::string socket = (folder.path() / "parlino.socket").string();
    SingleInstance running(path);
    ASSERT_TRUE(running.claim());
    QSignalSpy shown(&running, &SingleInstance::showRequested);

    std::vector<localsocket::Fd> others;
    for (int i = 0; i < 20; ++i) {
        others.push_back(localsocket::connectTo(socket, std::chrono::seconds(1)));
        ASSERT_TRUE(others.back());
        if (i % 10 == 9) {
            QTest::qWait(50);  // accepted before the backlog is full
        }
    }
    ASSERT_TRUE(localsocket::sendAll(others[18], "sho", std::chrono::seconds(1)));
    ASSERT_TRUE(
        localsocket::sendAll(others[19], std::string(4096, 'x') + "\n", std::chrono::seconds(1)));
    QTest::qWait(100);

    EXPECT_TRUE(SingleInstance(path).askRunningCopyToShow(1000));
    EXPECT_TRUE(shown.wait(1000)) << "well before the silent peers are dropped";
    QTest::qWait(100);
    EXPECT_EQ(shown.count(), 1);
}

TEST(SingleInstance, APeerThatSendsNothingIsDroppedAfterAWhile) {
    TempFolder folder;
    SingleInstance running(QString::fromStdString(folder.path().string()));
    ASSERT_TRUE(running.claim());
    localsocket::Fd silent = localsocket::connectTo((folder.path() / "parlino.socket").string(),
                                                    std::chrono::seconds(1));
    ASSERT_TRUE(silent);
    std::string received;
    for (int i = 0; i < 100; ++i) {
        if (localsocket::readSome(silent, received, 16) == localsocket::PeerState::Closed) {
            break;
        }
        QTest::qWait(50);
    }
    EXPECT_EQ(localsocket::readSome(silent, received, 16), localsocket::PeerState::Closed);
}

TEST(SingleInstance, AFolderTooDeepForASocketStillLetsOneCopyRun) {
    TempFolder folder;
    fs::path deep = folder.path();
    while (deep.string().size() < 120) {
        deep /= std::string(30, 'd');
    }
    const QString path = QString::fromStdString(deep.string());
    SingleInstance running(path);
    ASSERT_TRUE(running.claim());
    SingleInstance later(path);
    EXPECT_FALSE(later.claim());
    EXPECT_FALSE(later.askRunningCopyToShow(300));
    EXPECT_FALSE(fs::exists(deep / "parlino.socket"));
}

// The real program, copied with its data into a folder of its own, started
// with private settings and runtime folders.
class TwoStarts : public testing::Test {
protected:
    void SetUp() override {
        fs::copy_file(PARLINO_PROGRAM, folder.path() / "parlino");
        fs::copy(fs::path(PARLINO_PROGRAM).parent_path() / "data", folder.path() / "data");
        fs::create_directory(folder.path() / "config");
        fs::create_directory(folder.path() / "runtime");
        fs::permissions(folder.path() / "runtime", fs::perms::owner_all);
    }

    void start(QProcess& program) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", QString::fromStdString(folder.path().string()));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString((folder.path() / "config").string()));
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString((folder.path() / "runtime").string()));
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QString::fromStdString((folder.path() / "parlino").string()), {});
        ASSERT_TRUE(program.waitForStarted(5000));
    }

    // A running copy accepts connections on its socket.
    bool waitUntilListening() {
        const std::string socket = (folder.path() / "runtime" / "parlino.socket").string();
        return bool(localsocket::connectTo(socket, std::chrono::seconds(15)));
    }

    std::map<std::string, fs::file_time_type> writeTimes() const {
        std::map<std::string, fs::file_time_type> times;
        for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
            if (entry.is_regular_file()) {
                times[entry.path().string()] = entry.last_write_time();
            }
        }
        return times;
    }

    static void stop(QProcess& program) {
        program.terminate();
        if (!program.waitForFinished(10000)) {
            program.kill();
            program.waitForFinished(5000);
        }
    }

    TempFolder folder;
};

TEST_F(TwoStarts, TheSecondEndsAtOnceAndWritesNothing) {
    QProcess first;
    start(first);
    ASSERT_TRUE(waitUntilListening());
    const auto before = writeTimes();

    QProcess second;
    start(second);
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(writeTimes(), before);
    EXPECT_EQ(first.state(), QProcess::Running);
    stop(first);
}

TEST_F(TwoStarts, AKilledRunDoesNotBlockTheNextStart) {
    QProcess killed;
    start(killed);
    ASSERT_TRUE(waitUntilListening());
    killed.kill();
    ASSERT_TRUE(killed.waitForFinished(5000));

    QProcess next;
    start(next);
    ASSERT_TRUE(waitUntilListening());
    EXPECT_FALSE(next.waitForFinished(1000)) << "the next start must keep running";
    QProcess third;
    start(third);
    ASSERT_TRUE(third.waitForFinished(10000));
    EXPECT_EQ(third.exitCode(), 0);
    EXPECT_EQ(next.state(), QProcess::Running);
    stop(next);
}
