#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The serial ports a modem or a phone on a cable may be on, for the user to
// pick one.
namespace net {

struct SerialPortFound {
    // Its stable name under serial/by-id/ where it has one, else the device.
    std::string path;
    // The maker and the product as the device names them; may be empty.
    std::string description;
    // The USB identifiers, 0 where not known.
    std::uint16_t vendor = 0;
    std::uint16_t product = 0;
    bool heldByModemManager = false;

    bool operator==(const SerialPortFound&) const = default;
};

// The USB serial ports under dev (ttyUSB*, ttyACM*, and whatever
// serial/by-id/ names), by path.
std::vector<SerialPortFound> serialPorts(const std::string& dev = "/dev");

}  // namespace net
