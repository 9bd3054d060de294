// The transport module's side of gates/transport.h: the sockets.
#include <QHostInfo>

#include "gates/transport.h"
#include "net/tcp_connection.h"

namespace {

class Sockets final : public gates::Transport {
public:
    std::shared_ptr<net::ByteLink> connection() override {
        return std::make_shared<net::TcpConnection>();
    }
    std::string localHostName() override { return QHostInfo::localHostName().toStdString(); }
};

}  // namespace

extern "C" gates::Transport* parlino_transport() {
    // Built at the first call and the same object at every later one. The caller does not own it,
    // and Transport's protected destructor rules out deleting it.
    static Sockets sockets;
    return &sockets;
}
