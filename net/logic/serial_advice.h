#pragma once

#include <cstdint>
#include <string>

// What the user can do about a serial port the program may not use, in the
// words the windows and the command show.
namespace net {

// ModemManager holds the port: the udev property that makes it let the
// device go (a rule line for the device where its USB identifiers are
// known, 0 where not), or stopping the service.
std::string modemManagerAdvice(const std::string& port, std::uint16_t vendor,
                               std::uint16_t product);
// The user may not open the port: joining the group that owns the device
// ("dialout" where it is not known).
std::string permissionAdvice(const std::string& port, const std::string& group);

}  // namespace net
