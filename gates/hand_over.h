#pragma once

#include <QObject>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

class QEventLoop;

namespace gates {

// Runs a worker's routines on the thread that owns this object while the
// worker waits, as the owner's event loop allows. The owner's wait for the
// worker's end is an event loop of its own that lets no user input through:
// the routines run and the windows paint meanwhile, yet nothing the user does
// starts. Neither thread ever waits for the other without the other making way.
class HandOver : public QObject {
    Q_OBJECT
public:
    using Clock = std::chrono::steady_clock;

    explicit HandOver(QObject* parent = nullptr);

    // Worker: runs routine on the owner's thread and returns once it has
    // run; false, without running it, once the owner has let go.
    bool run(const std::function<void()>& routine);
    // Worker: its last word; the owner's wait ends with it.
    void workerEnded();

    // Owner: carries out hand-overs until the worker has ended; false when
    // the deadline or the application's end came first, or at once when
    // called from inside a routine of this worker (which the worker is still
    // waiting for) or from inside another wait for it. True: nothing of the
    // owner's uses this object any more.
    bool serveUntilEnded(std::optional<Clock::time_point> deadline = std::nullopt);
    // Owner: no routine runs from here on; a waiting worker goes on.
    void letGo();
    bool ended() const;
    // Owner: a routine or a wait of this object runs further up the stack.
    bool inUse() const;

private slots:
    void serveQueued();

private:
    void servePending(std::unique_lock<std::mutex>& lock);

    // The owner's wait, if one runs; the owner's thread alone touches it.
    QEventLoop* wait_ = nullptr;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    const std::function<void()>* pending_ = nullptr;
    bool served_ = false;
    bool ended_ = false;
    bool letGo_ = false;
    int serving_ = 0;
};

}  // namespace gates
