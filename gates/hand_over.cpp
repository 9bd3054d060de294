#include "gates/hand_over.h"

#include <QMetaObject>

namespace gates {

HandOver::HandOver(QObject* parent) : QObject(parent) {}

bool HandOver::run(const std::function<void()>& routine) {
    std::unique_lock lock(mutex_);
    if (letGo_) {
        return false;
    }
    pending_ = &routine;
    served_ = false;
    changed_.notify_all();
    // By name: the queued call carries no data of ours across threads.
    QMetaObject::invokeMethod(this, "serveQueued", Qt::QueuedConnection);
    changed_.wait(lock, [this] { return served_ || letGo_; });
    pending_ = nullptr;
    return served_;
}

void HandOver::serveQueued() {
    std::unique_lock lock(mutex_);
    servePending(lock);
}

// Runs the pending routine, if any, with the lock released meanwhile.
void HandOver::servePending(std::unique_lock<std::mutex>& lock) {
    const std::function<void()>* routine = pending_;
    if (!routine || letGo_) {
        return;
    }
    pending_ = nullptr;
    ++serving_;
    lock.unlock();
    (*routine)();
    lock.lock();
    --serving_;
    served_ = true;
    changed_.notify_all();
}

void HandOver::workerEnded() {
    std::lock_guard lock(mutex_);
    ended_ = true;
    changed_.notify_all();
}

bool HandOver::serveUntilEnded(std::optional<Clock::time_point> deadline) {
    std::unique_lock lock(mutex_);
    if (serving_ > 0 && !ended_) {
        return false;
    }
    for (;;) {
        servePending(lock);
        if (ended_) {
            return true;
        }
        auto wake = [this] { return ended_ || (pending_ && !letGo_); };
        if (!deadline) {
            changed_.wait(lock, wake);
        } else {
            // A system-clock wait: the thread checker follows its locking, and
            // the deadline is re-checked against the steady clock.
            auto left = *deadline - Clock::now();
            auto until = std::chrono::system_clock::now() +
                         std::chrono::duration_cast<std::chrono::system_clock::duration>(left);
            if (!changed_.wait_until(lock, until, wake) && Clock::now() >= *deadline) {
                return false;
            }
        }
    }
}

void HandOver::letGo() {
    std::lock_guard lock(mutex_);
    letGo_ = true;
    pending_ = nullptr;
    changed_.notify_all();
}

bool HandOver::ended() const {
    std::lock_guard lock(mutex_);
    return ended_;
}

}  // namespace gates
