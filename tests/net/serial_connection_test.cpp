/*
 * Drives a SerialConnection against a simulated modem, comparing the exact bytes that come back,
 * echo included. A test opens the simulator's path, sends commands through say and reads up to an
 * expected mark; the simulator either plays a fixed script or answers by itself. Failures show as
 * a false return, with the reason in error() and, for the port itself, in serialError(). The
 * simulator is declared before the connection, so it outlives it. The last two tests need no
 * modem, only paths that cannot be opened.
 */
#include "net/serial_connection.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "servers/modem_simulator.h"

using namespace std::chrono_literals;
using net::NetError;
using net::SerialConnection;
using net::SerialError;
using Step = ModemSimulator::Step;

// POSIX leaves this declaration to the program; the last test hands the environment on to its
// child.
extern char** environ;

namespace {

constexpr std::int32_t kSpeed = 115200;

// Reads until the text holds want or the port fails.
std::string readUntil(SerialConnection& c, const std::string& want) {
    // Text gathers across reads, so a mark split between two of them is still found. The 2 s limit
    // holds for each read and not for the whole wait. On failure the text so far is returned, for
    // the caller's comparison to show.
    std::string got;
    while (got.find(want) == std::string::npos && c.readSome(got, 2s)) {
    }
    return got;
}

// The check on the write is an EXPECT because a fatal ASSERT cannot be used in a function that
// returns a value.
std::string say(SerialConnection& c, const std::string& bytes, const std::string& until) {
    EXPECT_TRUE(c.writeAll(bytes, 2s));
    return readUntil(c, until);
}

}  // namespace

TEST(SerialConnection, TalksToAModemThatEchoesUntilToldNotTo) {
    // The lines around an answer test that nothing is lost or reordered: +CREG comes ahead of the
    // answer to AT+CSQ, RING in the middle of it, and +CDS after the OK of the sent message.
    ModemSimulator modem(ModemSimulator::Script{
        {"AT", {"OK"}},
        {"ATE0", {"OK"}},
        {"AT+CSQ", {"+CSQ: 20,99", "RING", "OK"}, 50ms, {"+CREG: 1"}},
        {"AT+CMGS=2", {"+CMGS: 7", "OK"}, 0ms, {}, {{50ms, {"+CDS: 25"}}}},
        {"AT+CMGS=1", {"OK"}},
    });
    SerialConnection c;
    ASSERT_TRUE(c.openPort(modem.path(), kSpeed)) << static_cast<int>(c.serialError());
    // The echo "AT\r" is followed by the answer "\r\nOK\r\n", hence the two carriage returns in a
    // row. ATE0 is itself still echoed; the commands after it are not.
    EXPECT_EQ(say(c, "AT\r", "OK\r\n"), "AT\r\r\nOK\r\n");
    EXPECT_EQ(say(c, "ATE0\r", "OK\r\n"), "ATE0\r\r\nOK\r\n");
    EXPECT_EQ(say(c, "AT+CSQ\r", "OK\r\n"),
              "\r\n+CREG: 1\r\n\r\n+CSQ: 20,99\r\n\r\nRING\r\n\r\nOK\r\n");
    EXPECT_EQ(say(c, "AT+CMGS=2\r", "> "), "\r\n> ");
    // The PDU may go only after the "> " prompt, and 0x1A ends it. The wait is for +CDS and not
    // for OK, since the report arrives last.
    EXPECT_EQ(say(c, "0001\x1A", "+CDS: 25\r\n"), "\r\n+CMGS: 7\r\n\r\nOK\r\n\r\n+CDS: 25\r\n");
    EXPECT_EQ(say(c, "AT+CMGS=1\r", "> "), "\r\n> ");
    // Escape gives the message up: the modem answers OK without a +CMGS number, and the record
    // below marks the text as cancelled.
    EXPECT_EQ(say(c, "00\x1B", "OK\r\n"), "\r\nOK\r\n");
    EXPECT_TRUE(modem.waitUntilPlayed());
    EXPECT_EQ(modem.received(), (std::vector<ModemSimulator::Received>{{"AT"},
                                                                       {"ATE0"},
                                                                       {"AT+CSQ"},
                                                                       {"AT+CMGS=2"},
                                                                       {"0001", true},
                                                                       {"AT+CMGS=1"},
                                                                       {"00", true, true}}));
    c.close();
    EXPECT_FALSE(c.isOpen());
}

TEST(SerialConnection, APhoneMayKeepEchoingAfterAte0) {
    ModemSimulator phone(ModemSimulator::willing(), true, true);
    SerialConnection c;
    ASSERT_TRUE(c.openPort(phone.path(), kSpeed));
    EXPECT_EQ(say(c, "ATE0\r", "OK\r\n"), "ATE0\r\r\nOK\r\n");
    EXPECT_EQ(say(c, "AT+CGMI\r", "OK\r\n"), "AT+CGMI\r\r\nParlino\r\n\r\nOK\r\n");
}

TEST(SerialConnection, TheWillingModemSendsOnlyAPduOfTheLengthGiven) {
    // The first message sent gets number 41, and this modem does not echo.
    ModemSimulator modem(ModemSimulator::willing(41), false);
    SerialConnection c;
    ASSERT_TRUE(c.openPort(modem.path(), kSpeed));
    EXPECT_EQ(say(c, "AT+CPIN?\r", "OK\r\n"), "\r\n+CPIN: READY\r\n\r\nOK\r\n");
    // Two octets after a centre's address of one: "07" and its octet "91".
    say(c, "AT+CMGS=2\r", "> ");
    // The leading 01 announces a centre's address of one octet, 91. What remains is 01 02, the two
    // octets that AT+CMGS=2 promised.
    EXPECT_EQ(say(c, "01910102\x1A", "OK\r\n"), "\r\n+CMGS: 41\r\n\r\nOK\r\n");
    // Four would be right only if the address were counted too, so the modem refuses the same PDU.
    say(c, "AT+CMGS=4\r", "> ");
    EXPECT_EQ(say(c, "01910102\x1A", "\r\n"), "\r\n+CMS ERROR: 304\r\n");
    // A leading 00 means no centre's address, which leaves 01 02 03, three octets. The number is
    // 42 because the refused message used none up.
    say(c, "AT+CMGS=3\r", "> ");
    EXPECT_EQ(say(c, "00010203\x1A", "OK\r\n"), "\r\n+CMGS: 42\r\n\r\nOK\r\n");
    EXPECT_EQ(say(c, "AT+NONSENSE\r", "\r\n"), "\r\nERROR\r\n");
}

TEST(SerialConnection, ASilentModemRunsOutOfTimeAndAbortEndsAWait) {
    ModemSimulator modem(ModemSimulator::Script{{"AT", {}}});
    SerialConnection c;
    ASSERT_TRUE(c.openPort(modem.path(), kSpeed));
    ASSERT_TRUE(c.writeAll("AT\r", 2s));
    // The modem only echoes here. The echo is read first, since otherwise the next read would
    // return it and not run out of time.
    EXPECT_EQ(readUntil(c, "\r"), "AT\r");
    std::string got;
    EXPECT_FALSE(c.readSome(got, 100ms));
    EXPECT_EQ(c.error(), NetError::Timeout);

    std::thread aborter([&c] {
        std::this_thread::sleep_for(50ms);
        c.abort();
    });
    // The wait is far longer than the 50 ms before the abort. Should the abort not wake it, the
    // read would end as a Timeout and the check below would fail.
    EXPECT_FALSE(c.readSome(got, 30s));
    aborter.join();
    EXPECT_EQ(c.error(), NetError::Aborted);
    // An abort lasts: later writes fail with it, and so does opening the port anew.
    EXPECT_FALSE(c.writeAll("AT\r", 1s));
    EXPECT_EQ(c.error(), NetError::Aborted);
    EXPECT_FALSE(c.openPort(modem.path(), kSpeed));
    EXPECT_EQ(c.error(), NetError::Aborted);
}

TEST(SerialConnection, AModemUnpluggedMidUseIsGone) {
    ModemSimulator modem(
        ModemSimulator::Script{{"AT", {"OK"}}, {"AT+CMGS=9", {}, 0ms, {}, {}, true}});
    SerialConnection c;
    ASSERT_TRUE(c.openPort(modem.path(), kSpeed));
    EXPECT_EQ(say(c, "AT\r", "OK\r\n"), "AT\r\r\nOK\r\n");
    // Unplugged once the PDU has left.
    EXPECT_EQ(say(c, "AT+CMGS=9\r", "> "), "AT+CMGS=9\r\r\n> ");
    ASSERT_TRUE(c.writeAll("00\x1A", 2s));
    // No answer holds this word, so the reading goes on until the port itself fails.
    readUntil(c, "never");
    EXPECT_EQ(c.error(), NetError::Closed);
    EXPECT_EQ(c.serialError(), SerialError::Gone);
    EXPECT_FALSE(c.writeAll("AT\r", 1s));
    EXPECT_EQ(c.error(), NetError::Closed);
    // The PDU had reached the modem in full before the port went away.
    EXPECT_EQ(modem.pdus(), std::vector<std::string>{"00"});
}

TEST(SerialConnection, APortInUseIsBusyAndNeverTakenOver) {
    ModemSimulator modem(ModemSimulator::willing());
    SerialConnection first;
    ASSERT_TRUE(first.openPort(modem.path(), kSpeed));
    SerialConnection second;
    EXPECT_FALSE(second.openPort(modem.path(), kSpeed));
    EXPECT_EQ(second.serialError(), SerialError::Busy);
    // The refused attempt must not disturb the first connection, which still talks; closing it
    // then frees the port for the second.
    EXPECT_EQ(say(first, "AT\r", "OK\r\n"), "AT\r\r\nOK\r\n");
    first.close();
    EXPECT_TRUE(second.openPort(modem.path(), kSpeed));
}

TEST(SerialConnection, AMissingPortIsNotFound) {
    // The process number keeps runs at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("parlino-serial-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // An unplugged modem's stable name leads nowhere.
    std::filesystem::create_symlink(folder / "ttyUSB9", folder / "usb-Modem-if00-port0");
    for (const auto& path : {folder / "ttyUSB9", folder / "usb-Modem-if00-port0"}) {
        SerialConnection c;
        EXPECT_FALSE(c.openPort(path.string(), kSpeed));
        EXPECT_EQ(c.serialError(), SerialError::NotFound) << path;
    }
    std::filesystem::remove_all(folder);
}

// As root the port is opened by nobody, in a run of this test alone.
TEST(SerialConnection, APortTheUserMayNotOpenNamesItsGroup) {
    // Permission bits do not stop root, so the test starts itself again as user 65534. There this
    // condition is false and the real checks below run, so the child starts no further one.
    if (::geteuid() == 0) {
        if (!std::filesystem::exists("/usr/bin/setpriv")) {
            GTEST_SKIP() << "root may open any port, and setpriv is missing to run as another user";
        }
        // The link is resolved here because in the child "/proc/self/exe" would name setpriv.
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        const std::string filter =
            "--gtest_filter=" +
            std::string(testing::UnitTest::GetInstance()->current_test_suite()->name()) + "." +
            testing::UnitTest::GetInstance()->current_test_info()->name();
        std::vector<std::string> args{
            "/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", self, filter};
        std::vector<char*> argv;
        // The pointers lead into the strings of args, so the loop takes references, and args must
        // stay unchanged until the spawn.
        for (auto& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        pid_t child = 0;
        ASSERT_EQ(::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        // With these codes setpriv tells that it could not start the program, for instance from a
        // folder closed to that user. That says nothing about the port, so it is a skip.
        if (WEXITSTATUS(status) == 126 || WEXITSTATUS(status) == 127) {
            GTEST_SKIP() << "root may open any port, and nobody may not run this test";
        }
        EXPECT_EQ(WEXITSTATUS(status), 0);
        return;
    }
    // An array and not a pointer to a literal, because mkdtemp writes the final name over the X's.
    char folder[] = "/tmp/parlino-serial-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string port = std::string(folder) + "/ttyS9";
    // The file has to exist, or the refusal would be NotFound and not PermissionDenied.
    std::ofstream(port).put('\0');
    ::chmod(port.c_str(), 0);
    struct stat info {};
    ASSERT_EQ(::stat(port.c_str(), &info), 0);
    SerialConnection c;
    EXPECT_FALSE(c.openPort(port, kSpeed));
    EXPECT_EQ(c.serialError(), SerialError::PermissionDenied);
    // The expected group is the one the file really has, read by stat, so the test assumes no
    // fixed name.
    const group* owner = ::getgrgid(info.st_gid);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(c.deniedGroup(), owner->gr_name);
    std::filesystem::remove_all(folder);
}
