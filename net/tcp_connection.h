#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class QTcpSocket;

namespace net {

// Why the last operation of a connection failed.
enum class NetError {
    None,
    Unreachable,  // host not resolved, connection refused, network down
    Timeout,      // the time limit ran out
    Closed,       // the peer closed the connection
    Aborted,      // abort() was called
    Io,           // any other socket error
};

// One TCP connection used in blocking style: every call returns when done,
// failed or out of time. From connectTo() to close() it is used on one
// thread (any thread); only abort() may be called from another one. The
// object itself may be made and destroyed elsewhere once it is closed.
class TcpConnection {
public:
    using Duration = std::chrono::milliseconds;

    TcpConnection();
    ~TcpConnection();
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;

    bool connectTo(const std::string& host, std::uint16_t port, Duration timeout);
    // The bytes go to the socket in one write, with Nagle's delay off, so a
    // command and its line end leave together.
    bool writeAll(std::string_view bytes, Duration timeout);
    // Appends whatever has arrived, waiting for at least one byte.
    bool readSome(std::string& out, Duration timeout);
    // Sends what is pending, then closes; the socket goes with it.
    void close();
    bool isOpen() const;

    // Any thread: makes the call in progress, and every later one, fail with
    // NetError::Aborted within a short moment.
    void abort();

    NetError error() const { return error_; }

private:
    template <typename Ready>
    bool waitFor(Duration timeout, Ready ready);
    bool fail(NetError error);

    std::unique_ptr<QTcpSocket> socket_;
    std::atomic<bool> aborted_{false};
    NetError error_ = NetError::None;
};

}  // namespace net
