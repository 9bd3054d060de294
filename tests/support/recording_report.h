/*
 * Each report passes through note(), which appends the event and the calling thread's id under one
 * lock, so entry i of one list belongs to entry i of the other. The readers return copies taken
 * under that lock, so a test may look while a sender's thread is still reporting.
 */
#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "gates/logic/send_report.h"

// Writes down what a sender reports, in order, and on which thread.
class RecordingReport : public gates::SendReport {
public:
    void started() override { note("started"); }
    void progress(int sent, int total) override { note(gates::progressText(sent, total)); }
    void failed(const gates::SendFailure& failure) override { note("failed: " + failure.message); }
    void finished() override { note("finished"); }

    std::vector<std::string> events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    std::vector<std::thread::id> threads() const {
        std::lock_guard lock(mutex_);
        return threads_;
    }

private:
    void note(std::string event) {
        std::lock_guard lock(mutex_);
        events_.push_back(std::move(event));
        threads_.push_back(std::this_thread::get_id());
    }

    // Mutable because the const readers lock it too.
    mutable std::mutex mutex_;
    std::vector<std::string> events_;
    std::vector<std::thread::id> threads_;
};
