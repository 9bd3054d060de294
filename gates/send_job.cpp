#include "gates/send_job.h"

#include <QTimer>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

#include "gates/send_job_relay.h"

namespace gates {

// What the window's thread and the worker share.
struct SendJob::Shared {
    // Reports waiting for the job's thread, oldest first.
    std::deque<Report> reports;
    std::mutex mutex;
    std::condition_variable changed;
    bool stop = false;
    bool closing = false;
    bool seen = false;  // the failure shown last has been closed
    bool ended = false;
    bool cut = false;  // the connections have been aborted
    // Reports running on the job's thread, one inside another when a failure
    // box waits; that thread alone touches it.
    int delivering = 0;
    bool gone = false;  // the job has been destroyed
    std::vector<std::shared_ptr<net::ByteLink>> links;

    bool isClosing() {
        std::lock_guard lock(mutex);
        return closing;
    }
    bool isGone() {
        std::lock_guard lock(mutex);
        return gone;
    }
    // Under the lock.
    void cutLinks() {
        cut = true;
        for (const auto& link : links) {
            link->abort();
        }
    }
};

// The worker's side: the gate's context, whose reports are queued to the relay.
class SendJob::Worker final : public SendContext {
public:
    Worker(SendJob& job, std::unique_ptr<Gate> gate, Outgoing outgoing,
           std::vector<Recipient> recipients, std::vector<Part> parts, net::LinkMaker links,
           net::SerialMaker serials, SendLimits limits)
        : job_(job),
          shared_(job.shared_),
          gate_(std::move(gate)),
          outgoing_(std::move(outgoing)),
          recipients_(std::move(recipients)),
          parts_(std::move(parts)),
          links_(std::move(links)),
          serials_(std::move(serials)),
          limits_(std::move(limits)) {}

    void run() {
        deliver([](SendReport& r, SendJob&) { r.started(); });
        if (recipients_.empty()) {
            const int total = static_cast<int>(parts_.size());
            deliver([total](SendReport& r, SendJob&) { r.progress(0, total, 0); });
            gate_->send(outgoing_, parts_, *this);
        } else {
            sendToEach();
        }
        over();
        std::lock_guard lock(shared_->mutex);
        shared_->ended = true;
        shared_->changed.notify_all();
    }

    // A gate's word that the send is over counts only after the last recipient.
    void sendToEach() {
        inTurn_ = true;
        gate_->sendToEach(outgoing_, recipients_, *this);
        inTurn_ = false;
    }

    bool nextRecipient(std::size_t index) override {
        if (recipients_.empty()) {
            return !stopRequested();
        }
        if (index > 0 && limits_.recipientPause.count() > 0 && !pause(limits_.recipientPause)) {
            return false;
        }
        if (stopRequested() || index >= recipients_.size()) {
            return false;
        }
        turnTo(index);
        return true;
    }

    void reportsOf(std::size_t index) override {
        if (index < recipients_.size() && index != inHand_) {
            turnTo(index);
        }
    }

    void allOver() override {
        inTurn_ = false;
        over();
    }

    bool stopRequested() const override {
        std::lock_guard lock(shared_->mutex);
        return shared_->stop;
    }

    void sent(const Part& part) override {
        const int done = ++sent_;
        const int total = recipients_.empty() ? static_cast<int>(parts_.size()) : total_;
        const int label = part.label;
        deliver([=](SendReport& r, SendJob&) { r.progress(done, total, label); });
    }

    void failed(const SendFailure& failure) override {
        {
            std::lock_guard lock(shared_->mutex);
            if (shared_->closing) {
                return;
            }
            shared_->seen = false;
        }
        deliver([failure](SendReport& r, SendJob& job) {
            const auto shared = job.shared_;
            if (!shared->isClosing()) {
                r.failed(failure);
            }
            std::lock_guard lock(shared->mutex);
            shared->seen = true;
            shared->changed.notify_all();
        });
        std::unique_lock lock(shared_->mutex);
        shared_->changed.wait(lock, [this] { return shared_->seen || shared_->closing; });
    }

    void over() override {
        if (inTurn_ || std::exchange(overTold_, true)) {
            return;
        }
        deliver([](SendReport& r, SendJob& job) {
            job.over_ = true;
            r.finished();
        });
    }

    void note(const SendNote& note) override {
        deliver([note](SendReport& r, SendJob&) { r.noted(note); });
    }

    std::shared_ptr<net::ByteLink> connection() override { return kept(links_()); }

    std::shared_ptr<net::SerialLink> serialConnection() override {
        return serials_ ? kept(serials_()) : nullptr;
    }

    const SendLimits& limits() const override { return limits_; }

    Clock::Time now() const override {
        return limits_.clock ? limits_.clock->now() : std::chrono::steady_clock::now();
    }

    bool pause(std::chrono::milliseconds time) override {
        std::unique_lock lock(shared_->mutex);
        auto stopped = [this] { return shared_->stop; };
        if (limits_.clock) {
            return limits_.clock->wait(lock, shared_->changed, time, stopped);
        }
        // A system-clock wait, as in close().
        return !shared_->changed.wait_until(lock, std::chrono::system_clock::now() + time, stopped);
    }

private:
    // The link, kept to be cut with the others when the program closes.
    template <typename Link>
    std::shared_ptr<Link> kept(std::shared_ptr<Link> link) {
        std::lock_guard lock(shared_->mutex);
        if (shared_->cut) {
            link->abort();
        }
        shared_->links.push_back(link);
        return link;
    }

    void turnTo(std::size_t index) {
        inHand_ = index;
        const int count = static_cast<int>(recipients_.size());
        const int next = static_cast<int>(index) + 1;
        sent_ = 0;
        total_ = static_cast<int>(recipients_[index].parts.size());
        deliver([next, count, total = total_](SendReport& r, SendJob&) {
            r.recipient(next, count);
            r.progress(0, total, 0);
        });
    }

    // Runs step on the job's thread.
    void deliver(Report step) {
        {
            std::lock_guard lock(shared_->mutex);
            shared_->reports.push_back(std::move(step));
        }
        // By name: the queued call carries no data of ours across threads;
        // the reports go through the shared queue, under its lock.
        QMetaObject::invokeMethod(job_.relay_.get(), "deliver", Qt::QueuedConnection);
    }

    SendJob& job_;
    std::shared_ptr<Shared> shared_;
    std::unique_ptr<Gate> gate_;
    Outgoing outgoing_;
    const std::vector<Recipient> recipients_;
    const std::vector<Part> parts_;
    net::LinkMaker links_;
    net::SerialMaker serials_;
    const SendLimits limits_;
    int sent_ = 0;
    int total_ = 0;  // the parts of the recipient in hand
    std::size_t inHand_ = SIZE_MAX;
    bool overTold_ = false;
    bool inTurn_ = false;
};

SendJob::SendJob(std::unique_ptr<Gate> gate, Outgoing outgoing, std::vector<Part> parts,
                 net::LinkMaker links, SendLimits limits, SendReport& report)
    : SendJob(std::move(gate), std::move(outgoing), {}, std::move(parts), std::move(links), {},
              std::move(limits), report) {}

SendJob::SendJob(std::unique_ptr<Gate> gate, Outgoing outgoing, std::vector<Part> parts,
                 net::LinkMaker links, net::SerialMaker serials, SendLimits limits,
                 SendReport& report)
    : SendJob(std::move(gate), std::move(outgoing), {}, std::move(parts), std::move(links),
              std::move(serials), std::move(limits), report) {}

SendJob::SendJob(std::unique_ptr<Gate> gate, Outgoing outgoing, std::vector<Recipient> recipients,
                 net::LinkMaker links, SendLimits limits, SendReport& report)
    : SendJob(std::move(gate), std::move(outgoing), std::move(recipients), {}, std::move(links), {},
              std::move(limits), report) {}

SendJob::SendJob(std::unique_ptr<Gate> gate, Outgoing outgoing, std::vector<Recipient> recipients,
                 net::LinkMaker links, net::SerialMaker serials, SendLimits limits,
                 SendReport& report)
    : SendJob(std::move(gate), std::move(outgoing), std::move(recipients), {}, std::move(links),
              std::move(serials), std::move(limits), report) {}

SendJob::SendJob(std::unique_ptr<Gate> gate, Outgoing outgoing, std::vector<Recipient> recipients,
                 std::vector<Part> parts, net::LinkMaker links, net::SerialMaker serials,
                 SendLimits limits, SendReport& report)
    : shared_(std::make_shared<Shared>()), report_(&report), stopGrace_(limits.stopGrace) {
    // A knock that comes once the job is gone finds nothing to run.
    relay_ = std::make_unique<SendJobRelay>([this, shared = shared_] {
        if (!shared->isGone()) {
            runReports();
        }
    });
    worker_ = std::make_unique<Worker>(*this, std::move(gate), std::move(outgoing),
                                       std::move(recipients), std::move(parts), std::move(links),
                                       std::move(serials), std::move(limits));
    // A plain thread: Qt adopts it for the sockets, and its end is a join
    // that the thread checker understands.
    thread_ = std::thread([this] { worker_->run(); });
}

SendJob::~SendJob() {
    // The report may be on its way out with the job: what is still queued
    // goes with the relay.
    end(kCloseGrace);
    // A report queued but not yet run goes with the relay; one that runs
    // further up this thread's stack (a failure box) keeps it until it returns.
    {
        std::lock_guard lock(shared_->mutex);
        shared_->gone = true;
    }
    if (shared_->delivering > 0) {
        relay_.release()->deleteLater();
    }
}

// The job's thread: every report queued so far, in order. A failure's box
// may run a nested loop in which this runs again, or in which the job goes:
// gone is looked at before each report.
void SendJob::runReports() {
    const auto shared = shared_;
    SendReport& report = *report_;
    for (;;) {
        Report next;
        {
            std::lock_guard lock(shared->mutex);
            if (shared->gone || shared->reports.empty()) {
                return;
            }
            next = std::move(shared->reports.front());
            shared->reports.pop_front();
        }
        ++shared->delivering;
        next(report, *this);
        --shared->delivering;
    }
}

void SendJob::stop() {
    {
        std::lock_guard lock(shared_->mutex);
        if (std::exchange(shared_->stop, true)) {
            return;
        }
        shared_->changed.notify_all();
    }
    // A server that never answers would hold the part in hand for the whole
    // reply limit.
    QTimer::singleShot(stopGrace_, relay_.get(), [shared = shared_] {
        std::lock_guard lock(shared->mutex);
        if (!shared->ended) {
            shared->cutLinks();
        }
    });
}

void SendJob::close(std::chrono::milliseconds grace) {
    end(grace);
    // The confirmation or the doubt of the part in hand still reaches the
    // report, though no loop may run again before the program ends.
    runReports();
}

void SendJob::end(std::chrono::milliseconds grace) {
    if (!thread_.joinable()) {
        return;
    }
    {
        std::unique_lock lock(shared_->mutex);
        shared_->stop = true;
        shared_->closing = true;
        shared_->changed.notify_all();
        // A system-clock wait, whose locking the thread checker follows.
        if (!shared_->changed.wait_until(lock, std::chrono::system_clock::now() + grace,
                                         [this] { return shared_->ended; })) {
            shared_->cutLinks();
        }
    }
    thread_.join();
}

bool SendJob::ended() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->ended;
}

}  // namespace gates
