#include "net/serial_ports.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

// A folder in place of /dev: the stable names of a modem's two ports stand
// for their devices, a port without one shows by its device, and a link to
// an unplugged device and the other devices are left out.
TEST(SerialPorts, StableNamesWhereTheyExistElseTheDevices) {
    const fs::path dev = fs::temp_directory_path() / ("parlino-dev-" + std::to_string(::getpid()));
    fs::create_directories(dev / "serial" / "by-id");
    for (const char* device : {"ttyUSB0", "ttyUSB1", "ttyACM0", "ttyS0", "console"}) {
        std::ofstream(dev / device).put('\0');
    }
    const fs::path byId = dev / "serial" / "by-id";
    fs::create_symlink("../../ttyUSB0", byId / "usb-HUAWEI_Mobile-if00-port0");
    fs::create_symlink("../../ttyUSB1", byId / "usb-HUAWEI_Mobile-if02-port0");
    fs::create_symlink("../../ttyUSB7", byId / "usb-Unplugged-if00-port0");

    std::vector<std::string> paths;
    for (const auto& port : net::serialPorts(dev.string())) {
        paths.push_back(port.path);
        EXPECT_FALSE(port.heldByModemManager) << port.path;
    }
    EXPECT_EQ(paths, (std::vector<std::string>{(byId / "usb-HUAWEI_Mobile-if00-port0").string(),
                                               (byId / "usb-HUAWEI_Mobile-if02-port0").string(),
                                               (dev / "ttyACM0").string()}));
    EXPECT_TRUE(net::serialPorts((dev / "missing").string()).empty());
    fs::remove_all(dev);
}
