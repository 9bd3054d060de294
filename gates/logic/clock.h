#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace gates {

// How a send tells the time and waits: the steady clock, or one a test
// drives so that minutes of polling pass at once.
class Clock {
public:
    using Time = std::chrono::steady_clock::time_point;

    virtual ~Clock() = default;
    virtual Time now() const = 0;
    // Waits for time with lock held on woken's mutex, or less once stopped()
    // holds (woken is notified then); false when stopped.
    virtual bool wait(std::unique_lock<std::mutex>& lock, std::condition_variable& woken,
                      std::chrono::milliseconds time, const std::function<bool()>& stopped) = 0;
};

}  // namespace gates
