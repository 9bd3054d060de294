#include "gates/hand_over.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>

namespace gates {

HandOver::HandOver(QObject* parent) : QObject(parent) {}

bool HandOver::run(const std::function<void()>& routine) {
    std::unique_lock lock(mutex_);
    if (letGo_) {
        return false;
    }
    pending_ = &routine;
    served_ = false;
    // By name: the queued call carries no data of ours across threads.
    QMetaObject::invokeMethod(this, "serveQueued", Qt::QueuedConnection);
    changed_.wait(lock, [this] { return served_ || letGo_; });
    pending_ = nullptr;
    return served_;
}

void HandOver::serveQueued() {
    std::unique_lock lock(mutex_);
    servePending(lock);
    if (ended_ && wait_) {
        wait_->quit();
    }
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
    // Ends the owner's wait, if one runs.
    QMetaObject::invokeMethod(this, "serveQueued", Qt::QueuedConnection);
}

bool HandOver::serveUntilEnded(std::optional<Clock::time_point> deadline) {
    if (inUse()) {
        return false;
    }
    if (ended()) {
        return true;
    }
    QEventLoop loop;
    QTimer limit;
    if (deadline) {
        auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        limit.setSingleShot(true);
        limit.setTimerType(Qt::PreciseTimer);
        connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        limit.start(left);
    }
    // An end that comes from now on is seen by serveQueued, which runs only
    // inside the loop.
    wait_ = &loop;
    // Returns at once, or early, when the application is quitting.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    wait_ = nullptr;
    return ended();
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

bool HandOver::inUse() const {
    std::lock_guard lock(mutex_);
    return serving_ > 0 || wait_ != nullptr;
}

}  // namespace gates
