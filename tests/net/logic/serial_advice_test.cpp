/*
 * Checks the advice shown when a serial port cannot be used, by looking for the parts a user would
 * copy and not for the whole wording.
 */
#include "net/logic/serial_advice.h"

#include <gtest/gtest.h>

namespace {

bool holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(SerialAdvice, ModemManagerGetsARuleLineForAKnownDevice) {
    // The ids must appear as lower-case hex without a prefix, the form udev compares: 0x12d1
    // becomes "12d1".
    const std::string known = net::modemManagerAdvice("/dev/ttyUSB2", 0x12d1, 0x1506);
    EXPECT_TRUE(holds(known, "/dev/ttyUSB2")) << known;
    EXPECT_TRUE(holds(known,
                      "ATTRS{idVendor}==\"12d1\", ATTRS{idProduct}==\"1506\", "
                      "ENV{ID_MM_DEVICE_IGNORE}=\"1\""))
        << known;
    // Ids of 0 mean an unknown device. A rule matching on them would fit nothing, so no ATTRS may
    // appear and stopping the service is offered.
    const std::string unknown = net::modemManagerAdvice("/dev/ttyUSB2", 0, 0);
    EXPECT_TRUE(holds(unknown, "ID_MM_DEVICE_IGNORE")) << unknown;
    EXPECT_FALSE(holds(unknown, "ATTRS")) << unknown;
    EXPECT_TRUE(holds(unknown, "systemctl stop ModemManager")) << unknown;
}

TEST(SerialAdvice, APortDeniedNamesTheGroupThatOwnsIt) {
    // An empty group, an owner that could not be told, falls back to dialout in both the text and
    // the command.
    for (const auto& [group, named] : std::vector<std::pair<std::string, std::string>>{
             {"uucp", "группу uucp"}, {"", "группу dialout"}}) {
        const std::string advice = net::permissionAdvice("/dev/ttyACM0", group);
        EXPECT_TRUE(holds(advice, named)) << advice;
        EXPECT_TRUE(holds(advice, "usermod -aG " + (group.empty() ? "dialout" : group))) << advice;
    }
}

}  // namespace
