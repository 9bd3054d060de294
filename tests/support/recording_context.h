#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "gates/logic/gate.h"
#include "support/test_clock.h"

// A gate's send run on the calling thread, its reports written down as the
// window would show them: "started" and the progress from 0, the parts as
// they go, failures, notes, and "finished" once the send is over. Its pauses
// end the send at once, unless it is given a test clock.
class RecordingContext final : public gates::SendContext {
public:
    RecordingContext(net::LinkMaker links, gates::SendLimits limits = {})
        : links_(std::move(links)), limits_(std::move(limits)) {}

    // Counts, refuses ("failed: " and the reason), or sends every part.
    std::vector<std::string> run(gates::Gate& gate, const gates::Outgoing& outgoing) {
        if (auto why = gate.refusal(outgoing)) {
            return {"failed: " + *why};
        }
        const auto parts = gate.parts(outgoing);
        total_ = static_cast<int>(parts.size());
        events.push_back("started");
        events.push_back(gates::progressText(0, total_));
        gate.send(outgoing, parts, *this);
        over();
        return events;
    }

    bool stopRequested() const override { return stop.load(); }
    void sent(const gates::Part& part) override {
        labels.push_back(part.label);
        events.push_back(gates::progressText(static_cast<int>(labels.size()), total_));
    }
    void failed(const gates::SendFailure& failure) override {
        events.push_back("failed: " + failure.message);
        details.push_back(failure.detail);
    }
    void over() override {
        if (!over_) {
            over_ = true;
            events.push_back("finished");
        }
    }
    void note(const gates::SendNote& note) override {
        events.push_back("note: " + note.kind + "=" + note.value);
        notes.push_back(note);
    }
    std::shared_ptr<net::ByteLink> connection() override { return links_(); }
    std::shared_ptr<net::SerialLink> serialConnection() override {
        return ports ? ports() : nullptr;
    }
    const gates::SendLimits& limits() const override { return limits_; }
    gates::Clock::Time now() const override { return clock ? clock->now() : gates::Clock::Time{}; }
    bool pause(std::chrono::milliseconds time) override {
        if (!clock) {
            return false;
        }
        std::unique_lock lock(mutex_);
        return clock->wait(lock, woken_, time, [this] { return stop.load(); });
    }

    std::atomic<bool> stop{false};
    TestClock* clock = nullptr;
    net::SerialMaker ports;  // none unless given
    std::vector<std::string> events;
    std::vector<std::string> details;  // the server's words of each failure
    std::vector<int> labels;           // the parts sent, in order
    std::vector<gates::SendNote> notes;

private:
    net::LinkMaker links_;
    gates::SendLimits limits_;
    int total_ = 0;
    bool over_ = false;
    std::mutex mutex_;
    std::condition_variable woken_;
};
