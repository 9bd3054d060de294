/*
 * Hands out the concrete TCP and serial links as shared pointers to their interfaces, so callers
 * need not include the concrete classes.
 */
#include "net/connections.h"

#include <QHostInfo>

#include "net/serial_connection.h"
#include "net/tcp_connection.h"

namespace net {

std::shared_ptr<ByteLink> tcpConnection() {
    return std::make_shared<TcpConnection>();
}

std::shared_ptr<SerialLink> serialConnection() {
    return std::make_shared<SerialConnection>();
}

std::string localHostName() {
    return QHostInfo::localHostName().toStdString();
}

}  // namespace net
