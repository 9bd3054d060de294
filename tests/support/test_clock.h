#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <vector>

#include "gates/logic/clock.h"

// A clock whose waits pass at once, each moving its time on, up to a hold
// (none by default): a wait that would cross it lasts until the send stops.
class TestClock final : public gates::Clock {
public:
    Time now() const override { return Time(std::chrono::milliseconds(passed_.load())); }

    bool wait(std::unique_lock<std::mutex>& lock, std::condition_variable& woken,
              std::chrono::milliseconds time, const std::function<bool()>& stopped) override {
        {
            std::lock_guard kept(mutex_);
            waits_.push_back(time);
        }
        while (passed_.load() + time.count() > hold_.load()) {
            if (woken.wait_for(lock, std::chrono::milliseconds(20), stopped)) {
                return false;
            }
        }
        passed_ += time.count();
        return !stopped();
    }

    // The time may go no further than this from the start.
    void holdAt(std::chrono::milliseconds at) { hold_ = at.count(); }
    void release() { hold_ = kNever; }

    std::vector<std::chrono::milliseconds> waits() const {
        std::lock_guard kept(mutex_);
        return waits_;
    }

private:
    static constexpr long long kNever = 1LL << 60;
    std::atomic<long long> passed_{0};
    std::atomic<long long> hold_{kNever};
    mutable std::mutex mutex_;
    std::vector<std::chrono::milliseconds> waits_;
};
