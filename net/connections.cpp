/*
 * Supplies the Qt-backed link and host name behind plain types, so callers need neither class.
 */
#include "net/connections.h"

#include <QHostInfo>

#include "net/tcp_connection.h"

namespace net {

std::shared_ptr<ByteLink> tcpConnection() {
    return std::make_shared<TcpConnection>();
}

std::string localHostName() {
    return QHostInfo::localHostName().toStdString();
}

}  // namespace net
