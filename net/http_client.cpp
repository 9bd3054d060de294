/*
 * Posts a request over a fresh connection on one worker thread while the caller waits in a Qt
 * event loop, so its events go on being handled. post hands an Exchange to the worker through
 * job_; the worker connects, writes, reads the answer, clears job_ and ends the loop. The client's
 * mutex_ guards that handover, while each Exchange has its own lock for its phase, stop flag and
 * connection pointer.
 */
#include "net/http_client.h"

#include <QEventLoop>
#include <mutex>

#include "net/logic/http_answer.h"
#include "net/tcp_connection.h"

namespace net {

// What the worker and the waiting thread share for one exchange.
class HttpClient::Exchange {
public:
    Exchange(HostPort to, std::string request, HttpLimits limits)
        : to_(std::move(to)), request_(std::move(request)), limits_(limits) {}

    // Worker thread.
    void run();
    // Waiting thread: ends the exchange, but never while the request is being
    // written.
    void stop();

    // Both are read without the lock, so call them only once the worker has let go of the
    // exchange.
    Outcome outcome() const { return outcome_; }
    const std::string& fault() const { return fault_; }

private:
    enum class Phase { Idle, Connecting, Writing, Reading };

    Outcome failed(std::string fault);
    Outcome exchange(TcpConnection& connection);
    // Moves to the next phase unless stopped; true when the exchange goes on.
    bool enter(Phase phase, TcpConnection* connection);

    const HostPort to_;
    const std::string request_;
    const HttpLimits limits_;
    std::mutex mutex_;
    Phase phase_ = Phase::Idle;
    bool stopRequested_ = false;
    TcpConnection* connection_ = nullptr;
    Outcome outcome_ = Outcome::Failed;
    std::string fault_;
};

// An abort surfaces as an ordinary connection error; the flag is what tells a stop from a real
// failure.
HttpClient::Outcome HttpClient::Exchange::failed(std::string fault) {
    std::lock_guard lock(mutex_);
    fault_ = std::move(fault);
    return stopRequested_ ? Outcome::Stopped : Outcome::Failed;
}

// Catches up on a stop that came while writing: stop() leaves the connection alone then, and the
// move to Reading aborts it here.
bool HttpClient::Exchange::enter(Phase phase, TcpConnection* connection) {
    std::lock_guard lock(mutex_);
    phase_ = phase;
    connection_ = connection;
    if (stopRequested_ && connection) {
        connection->abort();
    }
    return !stopRequested_;
}

void HttpClient::Exchange::stop() {
    std::lock_guard lock(mutex_);
    stopRequested_ = true;
    if (connection_ && phase_ != Phase::Writing) {
        connection_->abort();
    }
}

void HttpClient::Exchange::run() {
    // The connection is made on this thread: its socket belongs here.
    TcpConnection connection;
    outcome_ = exchange(connection);
    connection.close();
    // Clears the pointer before the local connection is destroyed, so that a late stop() cannot
    // reach it.
    enter(Phase::Idle, nullptr);
}

HttpClient::Outcome HttpClient::Exchange::exchange(TcpConnection& connection) {
    if (!enter(Phase::Connecting, &connection)) {
        return Outcome::Stopped;
    }
    if (!connection.connectTo(to_.host, to_.port, limits_.connect)) {
        return failed(connection.error() == NetError::Timeout ? "connect timed out"
                                                              : "cannot connect");
    }
    if (!enter(Phase::Writing, &connection)) {
        return Outcome::Stopped;
    }
    using Clock = std::chrono::steady_clock;
    // One deadline covers writing and reading: with a limit of 10 s and 4 s spent writing, 6 s are
    // left for the answer.
    const auto deadline = Clock::now() + limits_.answer;
    bool written = connection.writeAll(request_, limits_.answer);
    // Entered before the write's result is looked at, so a stop takes precedence over a failed
    // write.
    if (!enter(Phase::Reading, &connection)) {
        return Outcome::Stopped;
    }
    if (!written) {
        return failed("request not written");
    }
    HttpAnswerReader answer;
    std::string bytes;
    while (answer.state() == HttpAnswerReader::State::Reading) {
        // Rounded up, so the limit never ends a wait early.
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return failed("answer timed out");
        }
        bytes.clear();
        if (connection.readSome(bytes, left)) {
            answer.feed(bytes);
        } else if (connection.error() == NetError::Closed) {
            // The peer closing may be the proper end of an answer, so the reader decides. A
            // timeout just goes round again to the deadline check.
            answer.closed();
        } else if (connection.error() != NetError::Timeout) {
            return failed("connection failed");
        }
    }
    if (answer.state() == HttpAnswerReader::State::Broken) {
        return failed(answer.fault());
    }
    if (!answer.delivered()) {
        return failed("status " + std::to_string(answer.status()));
    }
    return Outcome::Delivered;
}

HttpClient::HttpClient(HttpLimits limits) : limits_(limits) {}

HttpClient::~HttpClient() {
    if (worker_.joinable()) {
        {
            // Set under the lock, so the change cannot slip in between the worker's check of quit_
            // and its wait, which would leave join() hanging.
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        changed_.notify_all();
        worker_.join();
    }
}

// The worker: one exchange after another, until the client goes.
void HttpClient::work() {
    for (;;) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return job_ != nullptr || quit_; });
        if (!job_) {
            return;
        }
        Exchange* exchange = job_;
        lock.unlock();
        // Run unlocked, or post could not take mutex_ while the exchange lasts.
        exchange->run();
        lock.lock();
        job_ = nullptr;
        if (waiting_) {
            // Queued, so quit runs on the loop's own thread, and one posted before exec() begins
            // still ends it. Holding the lock keeps the loop alive here, as post must take it to
            // clear waiting_ before leaving.
            QMetaObject::invokeMethod(waiting_, "quit", Qt::QueuedConnection);
        }
        changed_.notify_all();
    }
}

HttpClient::Outcome HttpClient::post(const HostPort& to, std::string_view request) {
    lastFault_.clear();
    if (stopped_) {
        return Outcome::Stopped;
    }
    // The thread starts with the first post and serves the later ones too.
    if (!worker_.joinable()) {
        worker_ = std::thread([this] { work(); });
    }
    Exchange exchange(to, std::string(request), limits_);
    QEventLoop wait;
    {
        std::lock_guard lock(mutex_);
        job_ = &exchange;
        waiting_ = &wait;
    }
    changed_.notify_all();
    // Lets a stop() called from an event handled inside the loop reach this exchange.
    current_ = &exchange;
    wait.exec();
    std::unique_lock lock(mutex_);
    waiting_ = nullptr;
    if (job_) {
        // The loop was told to end from outside: the program is closing.
        stop();
        // The exchange lives on this stack, so post may not return while the worker still uses it.
        // A write under way is not aborted, so this can last until it ends.
        changed_.wait(lock, [this] { return job_ == nullptr; });
    }
    current_ = nullptr;
    lastFault_ = exchange.fault();
    // A stop overrides whatever the exchange achieved, even Delivered.
    return stopped_ ? Outcome::Stopped : exchange.outcome();
}

void HttpClient::stop() {
    stopped_ = true;
    if (current_) {
        current_->stop();
    }
}

}  // namespace net
