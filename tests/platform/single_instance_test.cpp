/*
 * Checks that one folder lets one copy run. The first SingleInstance to claim a path wins; a later
 * one fails and sends its request over parlino.socket, which the first reports as showRequested.
 * Where the folder takes no lock, a private one under TMPDIR serves, and if that is unfit too the
 * copy runs unguarded with a notice. The first cases hold both sides in one process, so accepting
 * and signalling wait until the test runs the event loop; TwoStarts runs the real program in
 * separate processes.
 */
#include "platform/single_instance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

unsigned modeOf(const fs::path& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// A socket file as a killed run leaves it: bound, then nobody listening.
void leaveSocketFile(const fs::path& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts zeroed and one byte is held back, so the path stays NUL-terminated.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    // bind makes the file and close does not remove it; without listen, a later connect is
    // refused.
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

// A connection to the socket at path, or null when none is made within the limit.
std::unique_ptr<QLocalSocket> connectTo(const fs::path& path, int timeoutMs = 1000) {
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(QString::fromStdString(path.string()));
    if (!socket->waitForConnected(timeoutMs)) {
        return nullptr;
    }
    return socket;
}

}  // namespace

TEST(SingleInstance, ALaterStartAsksTheRunningOneToShowItself) {
    TempFolder folder;
    const QString path = QString::fromStdString(folder.path().string());
    SingleInstance running(path);
    ASSERT_TRUE(running.claim());
    QSignalSpy shown(&running, &SingleInstance::showRequested);

    // Nobody else may connect, whatever the folder lets them see.
    EXPECT_EQ(modeOf(folder.path() / "parlino.socket") & 077, 0u);

    SingleInstance later(path);
    // Fails although both objects are in one process, so the claim belongs to the object and not
    // to the process.
    EXPECT_FALSE(later.claim());
    EXPECT_TRUE(later.askRunningCopyToShow());
    // wait counts only signals that come while it runs the event loop, so the request is handled
    // after the asker has already returned.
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
    leaveSocketFile(folder.path() / "parlino.socket");
    {
        // The inner block ends the instance, whose destructor has to remove the files it made
        // before the folder is listed below.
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
    SingleInstance running(path);
    ASSERT_TRUE(running.claim());
    QSignalSpy shown(&running, &SingleInstance::showRequested);

    // Keeps the connections open until the case ends; without it each would close at the end of
    // its round.
    std::vector<std::unique_ptr<QLocalSocket>> others;
    for (int i = 0; i < 20; ++i) {
        others.push_back(connectTo(folder.path() / "parlino.socket"));
        ASSERT_TRUE(others.back());
        if (i % 10 == 9) {
            QTest::qWait(50);  // accepted before the backlog is full
        }
    }
    // Eighteen peers stay silent, one sends a piece with no line end and one a full line of 4096
    // letters.
    others[18]->write("sho");
    others[19]->write(QByteArray(4096, 'x') + "\n");
    ASSERT_TRUE(others[18]->waitForBytesWritten(1000));
    ASSERT_TRUE(others[19]->waitForBytesWritten(1000));
    QTest::qWait(100);

    EXPECT_TRUE(SingleInstance(path).askRunningCopyToShow(1000));
    EXPECT_TRUE(shown.wait(1000)) << "well before the silent peers are dropped";
    QTest::qWait(100);
    // The pause before this gives a wrongly accepted peer time to signal, so a count of 1 means
    // only the real request did.
    EXPECT_EQ(shown.count(), 1);
}

TEST(SingleInstance, APeerThatSendsNothingIsDroppedAfterAWhile) {
    TempFolder folder;
    SingleInstance running(QString::fromStdString(folder.path().string()));
    ASSERT_TRUE(running.claim());
    const auto silent = connectTo(folder.path() / "parlino.socket");
    ASSERT_TRUE(silent);
    // Up to 100 waits of 50 ms, about five seconds in all, ending as soon as the connection drops.
    // qWait runs the event loop that both ends depend on.
    for (int i = 0; i < 100 && silent->state() != QLocalSocket::UnconnectedState; ++i) {
        QTest::qWait(50);
    }
    EXPECT_EQ(silent->state(), QLocalSocket::UnconnectedState);
}

TEST(SingleInstance, AFolderTooDeepForASocketStillLetsOneCopyRun) {
    TempFolder folder;
    fs::path deep = folder.path();
    // Linux gives a socket address 108 bytes for its path; names of 30 letters are added until the
    // folder alone has at least 120, so no socket path fits.
    while (deep.string().size() < 120) {
        deep /= std::string(30, 'd');
    }
    const QString path = QString::fromStdString(deep.string());
    SingleInstance running(path);
    ASSERT_TRUE(running.claim());
    SingleInstance later(path);
    EXPECT_FALSE(later.claim());
    // Without a socket the later copy cannot reach the first, even though its claim is still
    // turned down.
    EXPECT_FALSE(later.askRunningCopyToShow(300));
    EXPECT_FALSE(fs::exists(deep / "parlino.socket"));
}

namespace {

// TMPDIR set for the case's span, where the fallback folder is sought.
class TemporaryFolderVariable {
public:
    explicit TemporaryFolderVariable(const fs::path& folder)
        : had_(qEnvironmentVariableIsSet("TMPDIR")), old_(qgetenv("TMPDIR")) {
        qputenv("TMPDIR", QFile::encodeName(QString::fromStdString(folder.string())));
    }
    // Runs also when an ASSERT leaves the case early, so later cases find the old value.
    ~TemporaryFolderVariable() {
        if (had_) {
            qputenv("TMPDIR", old_);
        } else {
            qunsetenv("TMPDIR");
        }
    }

private:
    // Needed because qgetenv gives an empty value both for an unset variable and for an empty one.
    bool had_;
    QByteArray old_;
};

// A folder below a regular file: no lock can be made there, not even by root.
QString unlockable(const TempFolder& folder) {
    // The temporary stream closes at the end of the statement, so the file exists on return; a
    // second call just rewrites it.
    std::ofstream(folder.path() / "file") << "x";
    return QString::fromStdString((folder.path() / "file" / "Parlino").string());
}

}  // namespace

TEST(SingleInstance, AFolderThatTakesNoLockFallsBackToAPrivateTemporaryOne) {
    TempFolder folder;
    fs::create_directory(folder.path() / "tmp");
    TemporaryFolderVariable tmp(folder.path() / "tmp");
    // The user id in the name gives each user a folder of their own in a shared TMPDIR.
    const fs::path fallback = folder.path() / "tmp" / ("parlino-" + std::to_string(::getuid()));
    EXPECT_EQ(SingleInstance::fallbackFolder().toStdString(), fallback.string());

    SingleInstance running(unlockable(folder));
    ASSERT_TRUE(running.claim());
    EXPECT_TRUE(running.guarded());
    EXPECT_EQ(modeOf(fallback), 0700u);
    QSignalSpy shown(&running, &SingleInstance::showRequested);
    SingleInstance later(unlockable(folder));
    EXPECT_FALSE(later.claim());
    EXPECT_TRUE(later.askRunningCopyToShow());
    EXPECT_TRUE(shown.wait(5000));
}

// Another user could have made the folder first, or made it a link to one of theirs.
TEST(SingleInstance, AFallbackThatIsNotPrivateIsNotUsedAndTheUserIsTold) {
    struct Case {
        const char* name;
        void (*make)(const fs::path& fallback, const fs::path& elsewhere);
        // Folder for TMPDIR, relative to the case's own; file/tmp comes to lie below a regular
        // file and so cannot be made.
        const char* tmp = "tmp";
    };
    const Case cases[] = {
        {"open to others",
         [](const fs::path& f, const fs::path&) {
             fs::create_directory(f);
             ::chmod(f.c_str(), 0755);
         }},
        {"a link to a private folder",
         [](const fs::path& f, const fs::path& elsewhere) {
             // The target has a fitting mode, so only the link can be the reason to refuse.
             fs::create_directory(elsewhere);
             ::chmod(elsewhere.c_str(), 0700);
             fs::create_directory_symlink(elsewhere, f);
         }},
        {"a file", [](const fs::path& f, const fs::path&) { std::ofstream(f) << "x"; }},
        {"no temporary folder", [](const fs::path&, const fs::path&) {}, "file/tmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path tmp = folder.path() / c.tmp;
        fs::create_directory(folder.path() / "tmp");
        TemporaryFolderVariable variable(tmp);
        c.make(tmp / ("parlino-" + std::to_string(::getuid())), folder.path() / "elsewhere");

        SingleInstance alone(unlockable(folder));
        // No lock was possible, yet claim still succeeds: the copy runs, and guarded tells that
        // nothing keeps a second one out.
        EXPECT_TRUE(alone.claim());
        EXPECT_FALSE(alone.guarded());
        // The notice names both folders tried. arg with two strings fills both places in one pass,
        // so a percent sign in the first path is not filled again.
        EXPECT_EQ(alone.unguardedNotice(),
                  QStringLiteral("Не удается создать файл блокировки ни в «%1», ни в «%2»; если "
                                 "запустить программу ещё раз, копии перепишут настройки и "
                                 "историю друг друга")
                      .arg(unlockable(folder), SingleInstance::fallbackFolder()));
        // Nothing may be written through the link into the folder it leads to.
        EXPECT_FALSE(fs::exists(folder.path() / "elsewhere" / "parlino.lock"));
    }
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
        fs::create_directory(folder.path() / "tmp");
    }

    void start(QProcess& program) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", QString::fromStdString(folder.path().string()));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString((folder.path() / "config").string()));
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString((folder.path() / "runtime").string()));
        env.insert("TMPDIR", QString::fromStdString((folder.path() / "tmp").string()));
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        // Applied last, so a case can override or remove what is set above.
        for (const auto& [name, value] : changes) {
            if (value) {
                env.insert(name, *value);
            } else {
                env.remove(name);
            }
        }
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QString::fromStdString((folder.path() / "parlino").string()), {});
        // An ASSERT here leaves only this helper; the calling case goes on.
        ASSERT_TRUE(program.waitForStarted(5000));
    }

    // A running copy accepts connections on its socket.
    bool waitUntilListening(const fs::path& lockFolder = {}) {
        const fs::path socket =
            (lockFolder.empty() ? folder.path() / "runtime" : lockFolder) / "parlino.socket";
        // 150 rounds with a pause of 50 ms each wait at least 7.5 seconds before giving up.
        for (int i = 0; i < 150; ++i) {
            // The returned pointer dies with the condition, so the probe closes at once, having
            // sent nothing.
            if (connectTo(socket, 100)) {
                return true;
            }
            QTest::qWait(50);
        }
        return false;
    }

    // Maps each regular file to its last write time, so comparing two maps shows files changed,
    // added or removed. Sockets are left out.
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
    // Variables the case sets (or, without a value, removes) beyond the above.
    std::map<QString, std::optional<QString>> changes;
};

TEST_F(TwoStarts, TheSecondEndsAtOnceAndWritesNothing) {
    QProcess first;
    start(first);
    ASSERT_TRUE(waitUntilListening());
    // Taken once the first copy listens, so what it wrote to get there is not blamed on the
    // second.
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
    // kill gives the program no chance to clean up, so its socket file stays.
    killed.kill();
    ASSERT_TRUE(killed.waitForFinished(5000));

    QProcess next;
    start(next);
    // A left socket file refuses connections, so success here means the new copy is listening.
    ASSERT_TRUE(waitUntilListening());
    EXPECT_FALSE(next.waitForFinished(1000)) << "the next start must keep running";
    QProcess third;
    start(third);
    ASSERT_TRUE(third.waitForFinished(10000));
    EXPECT_EQ(third.exitCode(), 0);
    EXPECT_EQ(next.state(), QProcess::Running);
    stop(next);
}

// HOME no folder and no runtime folder: the lock goes to the temporary folder.
TEST_F(TwoStarts, WithoutASettingsOrRuntimeFolderTheLockFallsBackToTheTemporaryFolder) {
    // A regular file as HOME means no folder can be made below it.
    std::ofstream(folder.path() / "home") << "not a folder";
    changes = {{"HOME", QString::fromStdString((folder.path() / "home").string())},
               {"XDG_CONFIG_HOME", std::nullopt},
               {"XDG_RUNTIME_DIR", std::nullopt}};
    const fs::path fallback = folder.path() / "tmp" / ("parlino-" + std::to_string(::getuid()));
    QProcess first;
    start(first);
    // The fallback is passed on because the socket is then sought there and not in the runtime
    // folder.
    ASSERT_TRUE(waitUntilListening(fallback));
    EXPECT_EQ(modeOf(fallback), 0700u);

    QProcess second;
    start(second);
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    // Its settings cannot be written: the close would only report that.
    first.kill();
    first.waitForFinished(5000);
}
