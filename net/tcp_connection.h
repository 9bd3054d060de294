#pragma once

#include <atomic>
#include <memory>

#include "net/logic/byte_link.h"

class QSslSocket;
class QTcpSocket;

namespace net {

// One TCP connection, in the clear or TLS, used in blocking style: every call returns when done,
// failed or out of time. From connectTo() to close() it is used on one
// thread (any thread); only abort() may be called from another one. The
// object itself may be made and destroyed elsewhere once it is closed.
class TcpConnection final : public ByteLink {
public:
    TcpConnection();
    ~TcpConnection() override;
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;

    bool connectTo(const std::string& host, std::uint16_t port, Duration timeout) override;
    // Turns the open connection into TLS: the certificate is verified against
    // the system's authorities and the peer's file, and its name checked.
    // Nothing read or written may be pending.
    bool startTls(const TlsPeer& peer, Duration timeout) override;
    // The bytes go to the socket in one write, with Nagle's delay off, so a
    // command and its line end leave together.
    bool writeAll(std::string_view bytes, Duration timeout) override;
    // Appends whatever has arrived, waiting for at least one byte.
    bool readSome(std::string& out, Duration timeout) override;
    // Sends what is pending, then closes; the socket goes with it.
    void close() override;
    bool isOpen() const;

    // Any thread: makes the call in progress, and every later one, fail with
    // NetError::Aborted within a short moment.
    void abort() override;

    // ASCII names as they are, others from Windows-1251 into their IDNA
    // (ACE) form: what connectTo() looks up and startTls() checks.
    std::string lookupName(const std::string& host) const override;
    std::string localAddress() const override;

    NetError error() const override { return error_; }
    // After a Tls or Certificate failure: why, in the TLS library's words
    // and, for a certificate, as a problem of its own.
    const std::string& tlsText() const override { return tlsText_; }
    CertificateProblem certificateProblem() const override { return certificateProblem_; }

private:
    template <typename Ready>
    bool waitFor(Duration timeout, Ready ready);
    bool fail(NetError error);
    // The connection as a TLS socket, made one at the first need; null when it could not be.
    QSslSocket* tlsSocket();

    // Plain until TLS is asked for.
    std::unique_ptr<QTcpSocket> socket_;
    std::atomic<bool> aborted_{false};
    NetError error_ = NetError::None;
    std::string tlsText_;
    CertificateProblem certificateProblem_ = CertificateProblem::None;
};

}  // namespace net
