/*
 * Carries one TCP connection over a Qt socket in blocking style, first in the clear and on request
 * under TLS. connectTo() makes the socket, startTls() swaps it for a TLS one on the same
 * connection, writeAll() and readSome() move the bytes, and close() destroys it. Waiting is cut
 * into slices of 25 ms, so the flag set by abort() on another thread is noticed soon. Connecting
 * and the handshake run a local event loop, while reads and writes go through waitFor(). These
 * four operations clear error_ first and leave the reason there when they return false.
 */
#include "net/tcp_connection.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "common/cp1251.h"
#include "common/os.h"
#include "net/logic/sliced_wait.h"

namespace net {

namespace {

// The longest a blocking wait runs before it looks at the abort flag again.
constexpr int kSliceMs = 25;

// Errors without a case of their own, UnknownSocketError among them, come out as Io, so a failure
// is never mapped to None.
NetError errorOf(QAbstractSocket::SocketError error) {
    switch (error) {
        case QAbstractSocket::HostNotFoundError:
        case QAbstractSocket::ConnectionRefusedError:
        case QAbstractSocket::NetworkError:
            return NetError::Unreachable;
        case QAbstractSocket::RemoteHostClosedError:
            return NetError::Closed;
        case QAbstractSocket::SocketTimeoutError:
            return NetError::Timeout;
        default:
            return NetError::Io;
    }
}

CertificateProblem problemOf(const QSslError& error) {
    switch (error.error()) {
        case QSslError::CertificateExpired:
            return CertificateProblem::Expired;
        case QSslError::CertificateNotYetValid:
            return CertificateProblem::NotYetValid;
        case QSslError::HostNameMismatch:
            return CertificateProblem::OtherHost;
        case QSslError::SelfSignedCertificate:
        case QSslError::SelfSignedCertificateInChain:
        case QSslError::UnableToGetLocalIssuerCertificate:
        case QSslError::UnableToGetIssuerCertificate:
        case QSslError::UnableToVerifyFirstCertificate:
        case QSslError::CertificateUntrusted:
            return CertificateProblem::UnknownAuthority;
        default:
            return CertificateProblem::Other;
    }
}

}  // namespace

TcpConnection::TcpConnection() = default;

// A byte of 0x80 or more marks a Windows-1251 name: it becomes UTF-8, then the xn-- form that DNS
// can look up. toAce() gives an empty string for a name it cannot convert, which connectTo()
// reports as Unreachable.
std::string TcpConnection::lookupName(const std::string& host) const {
    auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    if (std::all_of(host.begin(), host.end(), ascii)) {
        return host;
    }
    return QUrl::toAce(QString::fromStdString(cp1251::toUtf8(host))).toStdString();
}

std::string TcpConnection::localAddress() const {
    if (!socket_ || socket_->state() != QAbstractSocket::ConnectedState) {
        return {};
    }
    QHostAddress address = socket_->localAddress();
    bool v4 = false;
    // An IPv4-mapped IPv6 address counts as IPv4 here and is given in dotted form, without the
    // ::ffff: prefix.
    const quint32 ipv4 = address.toIPv4Address(&v4);
    if (v4) {
        return QHostAddress(ipv4).toString().toStdString();
    }
    address.setScopeId({});
    return address.toString().toStdString();
}

TcpConnection::~TcpConnection() {
    close();
}

bool TcpConnection::fail(NetError error) {
    error_ = error;
    return false;
}

template <typename Ready>
bool TcpConnection::waitFor(Duration timeout, Ready ready) {
    const NetError end = waitInSlices(aborted_, timeout, kSliceMs, ready, [this] {
        // An expired slice leaves SocketTimeoutError on the socket, and UnknownSocketError is what
        // Qt reports before any error. Neither ends the wait, else a limit of 60 s would be cut
        // off after the first 25 ms.
        auto error = socket_->error();
        if (error != QAbstractSocket::SocketTimeoutError &&
            error != QAbstractSocket::UnknownSocketError) {
            return errorOf(error);
        }
        return socket_->state() == QAbstractSocket::UnconnectedState ? NetError::Closed
                                                                     : NetError::None;
    });
    if (end == NetError::Aborted) {
        socket_->abort();
    }
    return end == NetError::None || fail(end);
}

bool TcpConnection::connectTo(const std::string& host, std::uint16_t port, Duration timeout) {
    // A timed-out waitForConnected drops the attempt, and the name lookup in it
    // ignores the limit, so connecting runs in an event loop of this thread
    // that wakes in short slices.
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + timeout;
    error_ = NetError::None;
    // The socket belongs to the thread that connects, and goes with close().
    close();
    const std::string name = lookupName(host);
    if (name.empty()) {
        return fail(NetError::Unreachable);
    }
    // A plain socket: the TLS backend is loaded only by a link that asks for TLS.
    socket_ = std::make_unique<QTcpSocket>();
    // Mail and gateway servers are reached directly; the web gates speak to
    // their HTTP proxy themselves.
    socket_->setProxy(QNetworkProxy::NoProxy);
    QEventLoop loop;
    QTimer slice;
    slice.setInterval(kSliceMs);
    QObject::connect(&slice, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(socket_.get(), &QAbstractSocket::connected, &loop, &QEventLoop::quit);
    QObject::connect(socket_.get(), &QAbstractSocket::errorOccurred, &loop, &QEventLoop::quit);
    slice.start();
    socket_->connectToHost(QString::fromStdString(name), port);
    // The state is tested before the loop first runs, as a quit() sent while connectToHost() is
    // still on the stack is lost. The slice timer wakes the loop about every 25 ms, and an abort
    // is looked at before the deadline and the socket's own error.
    while (socket_->state() != QAbstractSocket::ConnectedState) {
        NetError error = NetError::None;
        if (aborted_.load()) {
            error = NetError::Aborted;
        } else if (Clock::now() >= deadline) {
            error = NetError::Timeout;
        } else if (socket_->state() == QAbstractSocket::UnconnectedState) {
            error = errorOf(socket_->error());
        }
        if (error != NetError::None) {
            socket_->abort();
            return fail(error);
        }
        loop.exec();
    }
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    return true;
}

// The plain socket's connection handed to a TLS socket: a copy of its
// descriptor outlives the plain socket's close. Whatever the plain socket
// had read and not handed on goes with it, as nothing may be pending.
QSslSocket* TcpConnection::tlsSocket() {
    if (auto* tls = qobject_cast<QSslSocket*>(socket_.get())) {
        return tls;
    }
    const int descriptor = os::duplicateDescriptor(static_cast<int>(socket_->socketDescriptor()));
    if (descriptor < 0) {
        return nullptr;
    }
    socket_->abort();
    auto tls = std::make_unique<QSslSocket>();
    tls->setProxy(QNetworkProxy::NoProxy);
    // On success the TLS socket owns the copied descriptor. On failure nobody does, so it is
    // closed by hand, and with socket_ empty isOpen() turns false.
    if (!tls->setSocketDescriptor(descriptor)) {
        os::closeDescriptor(descriptor);
        socket_.reset();
        return nullptr;
    }
    socket_ = std::move(tls);
    return static_cast<QSslSocket*>(socket_.get());
}

bool TcpConnection::startTls(const TlsPeer& peer, Duration timeout) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + timeout;
    error_ = NetError::None;
    tlsText_.clear();
    certificateProblem_ = CertificateProblem::None;
    if (!isOpen()) {
        return fail(aborted_.load() ? NetError::Aborted : NetError::Closed);
    }
    QSslSocket* tls = tlsSocket();
    if (!tls) {
        return fail(NetError::Io);
    }
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    if (!peer.caFile.empty()) {
        // The path is taken literally, so * or [ in it is no pattern. An empty list, from a
        // missing file or one without a PEM certificate, fails the call rather than going on with
        // the system's authorities alone.
        auto trusted = QSslCertificate::fromPath(QString::fromStdString(peer.caFile), QSsl::Pem,
                                                 QSslCertificate::PatternSyntax::FixedString);
        if (trusted.isEmpty()) {
            return fail(NetError::CaFile);
        }
        config.addCaCertificates(trusted);
    }
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    tls->setSslConfiguration(config);
    // The name checked is the peer's own, which may differ from the host given to connectTo(), in
    // the ACE form certificates use.
    tls->setPeerVerifyName(QString::fromStdString(lookupName(peer.name)));

    // Certificate errors are never ignored: the socket aborts the handshake
    // after telling them.
    QList<QSslError> refused;
    QEventLoop loop;
    QTimer slice;
    slice.setInterval(kSliceMs);
    QObject::connect(&slice, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(tls, &QSslSocket::encrypted, &loop, &QEventLoop::quit);
    QObject::connect(tls, &QAbstractSocket::errorOccurred, &loop, &QEventLoop::quit);
    // The list is copied out for the loop below to judge. The connection ends with loop, which is
    // destroyed before refused, so the captured references cannot dangle though the socket lives
    // on.
    QObject::connect(tls, &QSslSocket::sslErrors, &loop,
                     [&refused, &loop](const QList<QSslError>& errors) {
                         refused = errors;
                         loop.quit();
                     });
    slice.start();
    tls->startClientEncryption();
    while (!tls->isEncrypted()) {
        NetError error = NetError::None;
        if (aborted_.load()) {
            error = NetError::Aborted;
        } else if (!refused.isEmpty()) {
            // Looked at before the socket's state: a refused certificate also ends the connection,
            // and the last branch would report it as a plain Tls failure. Only the first of the
            // errors is passed on.
            error = NetError::Certificate;
            certificateProblem_ = problemOf(refused.first());
            tlsText_ = refused.first().errorString().toStdString();
        } else if (Clock::now() >= deadline) {
            error = NetError::Timeout;
        } else if (socket_->state() == QAbstractSocket::UnconnectedState ||
                   (socket_->error() != QAbstractSocket::UnknownSocketError &&
                    socket_->error() != QAbstractSocket::SocketTimeoutError)) {
            error = NetError::Tls;
            tlsText_ = socket_->errorString().toStdString();
        }
        if (error != NetError::None) {
            socket_->abort();
            return fail(error);
        }
        loop.exec();
    }
    return true;
}

bool TcpConnection::writeAll(std::string_view bytes, Duration timeout) {
    error_ = NetError::None;
    if (!isOpen()) {
        return fail(aborted_.load() ? NetError::Aborted : NetError::Closed);
    }
    auto size = static_cast<qint64>(bytes.size());
    if (socket_->write(bytes.data(), size) != size) {
        return fail(errorOf(socket_->error()));
    }
    // waitForBytesWritten() is true once a part has gone, so the buffer must be empty too: with
    // 100 bytes queued and 60 sent, the wait goes on. Empty input is done at once.
    return waitFor(timeout, [this](int ms) {
        return socket_->bytesToWrite() == 0 ||
               (socket_->waitForBytesWritten(ms) && socket_->bytesToWrite() == 0);
    });
}

bool TcpConnection::readSome(std::string& out, Duration timeout) {
    error_ = NetError::None;
    if (!socket_) {
        return fail(aborted_.load() ? NetError::Aborted : NetError::Closed);
    }
    auto take = [this, &out] {
        QByteArray data = socket_->readAll();
        out.append(data.constData(), static_cast<std::size_t>(data.size()));
        return true;
    };
    // Bytes already buffered are handed over before the state is looked at, so data that came
    // before the peer's close is still read.
    if (socket_->bytesAvailable() > 0) {
        return take();
    }
    if (socket_->state() != QAbstractSocket::ConnectedState) {
        return fail(aborted_.load() ? NetError::Aborted : NetError::Closed);
    }
    bool arrived = waitFor(timeout, [this](int ms) {
        return socket_->bytesAvailable() > 0 || socket_->waitForReadyRead(ms);
    });
    // The last bytes may come with the close.
    if (!arrived && error_ == NetError::Closed && socket_->bytesAvailable() > 0) {
        // waitFor() has already recorded Closed. It is taken back as this call succeeds; the next
        // one finds no bytes and reports it.
        error_ = NetError::None;
        arrived = true;
    }
    return arrived && take();
}

void TcpConnection::close() {
    if (!socket_) {
        return;
    }
    // An aborted connection skips the orderly end. Otherwise pending bytes get at most one slice
    // of 25 ms to leave before abort() drops the rest.
    if (isOpen() && !aborted_.load()) {
        socket_->disconnectFromHost();
        if (socket_->state() != QAbstractSocket::UnconnectedState) {
            socket_->waitForDisconnected(kSliceMs);
        }
    }
    socket_->abort();
    socket_.reset();
}

bool TcpConnection::isOpen() const {
    return socket_ && socket_->state() == QAbstractSocket::ConnectedState;
}

void TcpConnection::abort() {
    // The socket is not touched, as it belongs to the thread that connected. Nothing here sets the
    // flag back, so the object cannot be used for a new connection afterwards.
    aborted_.store(true);
}

}  // namespace net
