#pragma once

#include <atomic>
#include <thread>

#include "net/logic/byte_link.h"

// A peer that connects and then says nothing: every read lasts until the
// link is aborted or the time runs out.
class HangingLink final : public net::ByteLink {
public:
    bool connectTo(const std::string&, std::uint16_t, Duration) override { return true; }
    bool startTls(const net::TlsPeer&, Duration) override { return fail(net::NetError::Tls); }
    bool writeAll(std::string_view, Duration) override { return !aborted_; }
    bool readSome(std::string&, Duration timeout) override {
        auto end = std::chrono::steady_clock::now() + timeout;
        while (!aborted_ && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return fail(aborted_ ? net::NetError::Aborted : net::NetError::Timeout);
    }
    void close() override {}
    void abort() override { aborted_ = true; }
    net::NetError error() const override { return error_; }
    const std::string& tlsText() const override { return none_; }
    net::CertificateProblem certificateProblem() const override {
        return net::CertificateProblem::None;
    }

private:
    bool fail(net::NetError error) {
        error_ = error;
        return false;
    }
    std::atomic<bool> aborted_{false};
    net::NetError error_ = net::NetError::None;
    std::string none_;
};
