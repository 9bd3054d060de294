#pragma once

#include <atomic>
#include <memory>

#include "net/logic/serial_link.h"

class QSerialPort;

namespace net {

// A serial port used in blocking style: every call returns when done, failed
// or out of time. From openPort() to close() it is used on one thread (any
// thread); only abort() may be called from another one. A port another
// program holds open is never taken over, nor one ModemManager uses.
class SerialConnection final : public SerialLink {
public:
    SerialConnection();
    ~SerialConnection() override;
    SerialConnection(const SerialConnection&) = delete;
    SerialConnection& operator=(const SerialConnection&) = delete;

    // path may be a link (as those under /dev/serial/by-id/).
    bool openPort(const std::string& path, std::int32_t baudRate) override;
    bool writeAll(std::string_view bytes, Duration timeout) override;
    bool readSome(std::string& out, Duration timeout) override;
    // Sends what is pending (briefly), then closes.
    void close() override;
    bool isOpen() const;
    void abort() override;

    NetError error() const override { return error_; }
    SerialError serialError() const override { return serialError_; }
    std::string deniedGroup() const override { return deniedGroup_; }

private:
    template <typename Ready>
    bool waitFor(Duration timeout, Ready ready);
    bool fail(NetError error, SerialError serial = SerialError::None);
    bool openFailed(SerialError serial);
    // Whether the port failed on its own: unplugged, or a read or write error.
    bool portFailed();
    // A port cut or gone is of no more use: it goes at once, on its own thread,
    // with its notifiers. Returns false, for a failed call to return.
    bool dropIfDone();

    std::unique_ptr<QSerialPort> port_;
    std::atomic<bool> aborted_{false};
    NetError error_ = NetError::None;
    SerialError serialError_ = SerialError::None;
    std::string deniedGroup_;
};

}  // namespace net
