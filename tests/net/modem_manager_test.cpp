#include "net/modem_manager.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <chrono>
#include <filesystem>
#include <thread>

#include "net/serial_connection.h"
#include "net/serial_ports.h"
#include "servers/modem_simulator.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The stand-in ModemManager holding one port, ended with the test.
class StandIn {
public:
    explicit StandIn(const std::string& port) {
        std::vector<std::string> args{"/usr/bin/python3",
                                      PARLINO_SOURCE_DIR "/tests/servers/modem_manager.py", port};
        // These point into args, so args must be complete before they are taken and live until the
        // spawn returns.
        std::vector<char*> argv;
        for (auto& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            // After a failed spawn the pid has no defined value, and end() must not signal it.
            pid_ = -1;
        }
    }
    ~StandIn() { end(); }
    // A copy would end and reap the same process twice.
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    bool registered(bool wanted) const {
        auto* bus = QDBusConnection::systemBus().interface();
        // Looks every 20 ms for up to ten seconds, as the child needs time to claim or drop the
        // name. Without a bus it gives false at once.
        for (int waited = 0; bus && waited < 10'000; waited += 20) {
            if (bus->isServiceRegistered(QStringLiteral("org.freedesktop.ModemManager1")).value() ==
                wanted) {
                return true;
            }
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }
    void end() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
            // Lets the destructor run after an explicit end() without signalling a pid that may
            // belong to another process by then.
            pid_ = -1;
        }
    }

private:
    pid_t pid_ = -1;
};

}  // namespace

// A port ModemManager holds is never opened, and shows as held; once the
// service has gone, it opens.
TEST(ModemManager, APortItHoldsIsNeitherOpenedNorOfferedFree) {
    if (!std::getenv("PARLINO_MODEM_MANAGER_SESSION")) {
        GTEST_SKIP() << "run by modem_manager_session.sh, on a bus of its own";
    }
    ModemSimulator modem(ModemSimulator::willing(), false);
    // The pid keeps runs at the same time out of each other's directory.
    const fs::path dev = fs::temp_directory_path() / ("parlino-mm-" + std::to_string(::getpid()));
    fs::create_directories(dev / "serial" / "by-id");
    const fs::path link = dev / "serial" / "by-id" / "usb-Test_Modem-if00-port0";
    fs::create_symlink(modem.path(), link);

    StandIn manager(modem.path().substr(std::string("/dev/").size()));
    ASSERT_TRUE(manager.registered(true));
    // The link must be refused as well, so the check has to follow it to the real device.
    for (const std::string& path : {modem.path(), link.string()}) {
        net::SerialConnection c;
        EXPECT_FALSE(c.openPort(path, 115200)) << path;
        EXPECT_EQ(c.serialError(), net::SerialError::HeldByModemManager) << path;
    }
    const auto ports = net::serialPorts(dev.string());
    ASSERT_EQ(ports.size(), 1u);
    EXPECT_EQ(ports[0].path, link.string());
    EXPECT_TRUE(ports[0].heldByModemManager);
    EXPECT_FALSE(net::askModemManager().holds("/dev/ttyUSB0"));

    manager.end();
    // Wait until the name is gone, or the open below could still find the port held.
    ASSERT_TRUE(manager.registered(false));
    net::SerialConnection c;
    EXPECT_TRUE(c.openPort(link.string(), 115200));
    EXPECT_FALSE(net::serialPorts(dev.string())[0].heldByModemManager);
    fs::remove_all(dev);
}
