#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// A one-way latch between a test and a server's thread, with a bounded wait.
class Gate {
public:
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    bool isOpen() {
        std::lock_guard lock(mutex_);
        return open_;
    }
    bool wait(std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        std::unique_lock lock(mutex_);
        // A system-clock wait, whose locking the thread checker follows.
        return changed_.wait_until(lock, std::chrono::system_clock::now() + limit,
                                   [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};
