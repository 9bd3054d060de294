#pragma once

#include <atomic>
#include <thread>

#include "support/fake_link.h"

// A peer that connects and then says nothing: every read lasts until the
// link is aborted or the time runs out.
class HangingLink final : public FakeLink {
public:
    bool connectTo(const std::string&, std::uint16_t, Duration) override { return true; }
    bool writeAll(std::string_view, Duration) override { return !aborted_; }
    bool readSome(std::string&, Duration timeout) override {
        auto end = std::chrono::steady_clock::now() + timeout;
        while (!aborted_ && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return fail(aborted_ ? net::NetError::Aborted : net::NetError::Timeout);
    }
    void abort() override { aborted_ = true; }

private:
    std::atomic<bool> aborted_{false};
};
