#pragma once

#include <memory>
#include <string>

#include "net/logic/byte_link.h"
#include "net/logic/serial_link.h"

// What the windows and the command hand the send job and the checks.
namespace net {

// A new TcpConnection, for use on any one thread; fits a LinkMaker.
std::shared_ptr<ByteLink> tcpConnection();
// A new SerialConnection, closed, for use on any one thread; fits a SerialMaker.
std::shared_ptr<SerialLink> serialConnection();
// This machine's name, for EHLO.
std::string localHostName();

}  // namespace net
