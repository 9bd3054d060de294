#pragma once

#include <string>

#include "net/logic/byte_link.h"

// What every link of the tests' own has alike: no TLS, and the error of the
// last call that failed.
class FakeLink : public net::ByteLink {
public:
    bool startTls(const net::TlsPeer&, Duration) override { return fail(net::NetError::Tls); }
    void close() override {}
    net::NetError error() const override { return error_; }
    const std::string& tlsText() const override { return tlsText_; }
    net::CertificateProblem certificateProblem() const override {
        return net::CertificateProblem::None;
    }

protected:
    bool fail(net::NetError error) {
        error_ = error;
        return false;
    }

private:
    net::NetError error_ = net::NetError::None;
    std::string tlsText_;
};
