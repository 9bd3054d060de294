#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "journal/logic/journal.h"

namespace journal {

// Runs the journal window's searches on a thread of its own, over a
// connection of its own, one at a time: a newer question supersedes the one
// waiting and interrupts the one running.
class SearchWorker {
public:
    struct Found {
        std::uint64_t ticket = 0;
        std::vector<Entry> rows;
        std::string error;  // empty for a superseded query
    };

    // done is called on the worker's thread, once for each query that ran.
    SearchWorker(std::filesystem::path file, std::function<void(Found)> done);
    // Interrupts the query running and waits for the thread.
    ~SearchWorker();
    SearchWorker(const SearchWorker&) = delete;
    SearchWorker& operator=(const SearchWorker&) = delete;

    // As Journal::page; the ticket its answer carries.
    std::uint64_t ask(const std::string& search, std::int64_t before, int limit);
    // Drops the question waiting and interrupts the one running.
    void cancel();

private:
    struct Question {
        std::uint64_t ticket;
        std::string search;
        std::int64_t before;
        int limit;
    };

    void run(const std::filesystem::path& file);
    // Under mutex_.
    void interruptRunning();

    std::function<void(Found)> done_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Question> waiting_;
    std::uint64_t tickets_ = 0;
    // Every ticket up to it was cancelled.
    std::uint64_t cancelled_ = 0;
    // The ticket of the query running, or 0.
    std::uint64_t running_ = 0;
    bool ending_ = false;
    // The thread's own, while it is open; interrupted from the asking thread.
    const Journal* journal_ = nullptr;
    std::thread thread_;
};

}  // namespace journal
