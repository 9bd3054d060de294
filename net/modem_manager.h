#pragma once

#include <string>
#include <vector>

// What ModemManager holds, as it says over the system bus: a port the
// program must not speak to while the service uses it.
namespace net {

struct ModemManagerHold {
    // Its modems' ports by their kernel names ("ttyUSB2"), and their devices
    // (the sysfs folders of the USB devices, whose every port it probes).
    std::vector<std::string> ports;
    std::vector<std::string> devices;

    // Whether a port, by its real path (links resolved), is one of them.
    bool holds(const std::string& realPath) const;
};

// Nothing when there is no system bus or ModemManager does not run: it is
// never started for the question.
ModemManagerHold askModemManager();

}  // namespace net
