#include "net/serial_connection.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QSerialPort>

#include "net/logic/sliced_wait.h"
#include "net/modem_manager.h"

namespace net {

namespace {

// The longest a blocking wait runs before it looks at the abort flag again.
constexpr int kSliceMs = 25;
// How long close() lets the last bytes leave.
constexpr int kFlushMs = 100;

}  // namespace

SerialConnection::SerialConnection() = default;

SerialConnection::~SerialConnection() {
    close();
}

bool SerialConnection::fail(NetError error, SerialError serial) {
    error_ = error;
    if (serial != SerialError::None) {
        serialError_ = serial;
    }
    return false;
}

bool SerialConnection::openFailed(SerialError serial) {
    port_.reset();
    return fail(NetError::Unreachable, serial);
}

bool SerialConnection::openPort(const std::string& path, std::int32_t baudRate) {
    close();
    error_ = NetError::None;
    serialError_ = SerialError::None;
    deniedGroup_.clear();
    if (aborted_.load()) {
        return fail(NetError::Aborted);
    }
    const QFileInfo device(QString::fromStdString(path));
    // A link under /dev/serial/by-id/ whose device is unplugged leads nowhere.
    if (!device.exists()) {
        return fail(NetError::Unreachable, SerialError::NotFound);
    }
    const QString real = device.canonicalFilePath();
    if (askModemManager().holds(real.toStdString())) {
        return fail(NetError::Unreachable, SerialError::HeldByModemManager);
    }
    const QFileInfo target(real);
    if (!target.isReadable() || !target.isWritable()) {
        deniedGroup_ = target.group().toStdString();
        return fail(NetError::Unreachable, SerialError::PermissionDenied);
    }
    // QSerialPort watches the port with socket notifiers, which need an event
    // dispatcher on this thread: a plain thread gets one with its first loop.
    { QEventLoop dispatcher; }
    port_ = std::make_unique<QSerialPort>();
    port_->setPortName(real);
    port_->setBaudRate(baudRate);
    port_->setDataBits(QSerialPort::Data8);
    port_->setParity(QSerialPort::NoParity);
    port_->setStopBits(QSerialPort::OneStop);
    port_->setFlowControl(QSerialPort::NoFlowControl);
    // Qt locks the port (a lock file, and TIOCEXCL) and fails, without
    // taking it over, where another program has done so.
    if (!port_->open(QIODevice::ReadWrite)) {
        switch (port_->error()) {
            case QSerialPort::DeviceNotFoundError:
                return openFailed(SerialError::NotFound);
            case QSerialPort::PermissionError:
                return openFailed(SerialError::Busy);
            default:
                return openFailed(SerialError::Other);
        }
    }
    return true;
}

bool SerialConnection::portFailed() {
    switch (port_->error()) {
        case QSerialPort::NoError:
        case QSerialPort::TimeoutError:
            port_->clearError();
            return false;
        // Unplugged: a hung-up terminal reads as at its end, and a write or a
        // wait on it fails with EIO. The port stays open for what it had read.
        case QSerialPort::ReadError:
        case QSerialPort::ResourceError:
            fail(NetError::Closed, SerialError::Gone);
            return true;
        default:
            fail(NetError::Io, SerialError::Other);
            return true;
    }
}

template <typename Ready>
bool SerialConnection::waitFor(Duration timeout, Ready ready) {
    const NetError end = waitInSlices(aborted_, timeout, kSliceMs, ready, [this] {
        if (portFailed()) {
            return error_;
        }
        if (!port_->isOpen()) {
            serialError_ = SerialError::Gone;
            return NetError::Closed;
        }
        return NetError::None;
    });
    return end == NetError::None || fail(end);
}

bool SerialConnection::writeAll(std::string_view bytes, Duration timeout) {
    error_ = NetError::None;
    if (!isOpen()) {
        return fail(aborted_.load() ? NetError::Aborted : NetError::Closed);
    }
    if (aborted_.load()) {
        return fail(NetError::Aborted);
    }
    auto size = static_cast<qint64>(bytes.size());
    if (port_->write(bytes.data(), size) != size) {
        if (!portFailed()) {
            fail(NetError::Io, SerialError::Other);
        }
        return dropIfDone();
    }
    return waitFor(timeout,
                   [this](int ms) {
                       return port_->bytesToWrite() == 0 ||
                              (port_->waitForBytesWritten(ms) && port_->bytesToWrite() == 0);
                   }) ||
           dropIfDone();
}

bool SerialConnection::readSome(std::string& out, Duration timeout) {
    error_ = NetError::None;
    if (!port_) {
        return fail(aborted_.load() ? NetError::Aborted : NetError::Closed);
    }
    auto take = [this, &out] {
        QByteArray data = port_->readAll();
        out.append(data.constData(), static_cast<std::size_t>(data.size()));
        return true;
    };
    if (port_->bytesAvailable() > 0) {
        return take();
    }
    if (!port_->isOpen()) {
        return fail(aborted_.load() ? NetError::Aborted : NetError::Closed);
    }
    const bool arrived = waitFor(timeout, [this](int ms) {
        return port_->bytesAvailable() > 0 || port_->waitForReadyRead(ms);
    });
    // The last bytes may come with the port's going.
    if (arrived || (serialError_ == SerialError::Gone && port_->bytesAvailable() > 0)) {
        error_ = NetError::None;
        return take();
    }
    return dropIfDone();
}

bool SerialConnection::dropIfDone() {
    if (port_ && (error_ == NetError::Aborted || serialError_ == SerialError::Gone)) {
        port_->close();
        port_.reset();
    }
    return false;
}

void SerialConnection::close() {
    if (!port_) {
        return;
    }
    if (port_->isOpen() && !aborted_.load() && port_->bytesToWrite() > 0) {
        port_->waitForBytesWritten(kFlushMs);
    }
    port_->close();
    port_.reset();
}

bool SerialConnection::isOpen() const {
    return port_ && port_->isOpen();
}

void SerialConnection::abort() {
    aborted_.store(true);
}

}  // namespace net
