/*
 * Questions pass through one slot under mutex_ to a single thread, which reads a page through its
 * own Journal and hands the rows to done_ with their ticket. Asking again overwrites the slot, so
 * a question replaced before the thread took it gets no answer. The ticket tells the asker which
 * question an answer belongs to.
 */
#include "journal/logic/search_worker.h"

namespace journal {

SearchWorker::SearchWorker(std::filesystem::path file, std::function<void(Found)> done)
    : done_(std::move(done)), thread_([this, file = std::move(file)] { run(file); }) {}

SearchWorker::~SearchWorker() {
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
        waiting_.reset();
        interruptRunning();
    }
    wake_.notify_one();
    thread_.join();
}

std::uint64_t SearchWorker::ask(const std::string& search, std::int64_t before, int limit) {
    std::uint64_t ticket;
    {
        std::lock_guard lock(mutex_);
        ticket = ++tickets_;
        waiting_ = Question{ticket, search, before, limit};
        interruptRunning();
    }
    wake_.notify_one();
    return ticket;
}

void SearchWorker::cancel() {
    std::lock_guard lock(mutex_);
    waiting_.reset();
    // With ticket 3 running and 4 waiting, cancelled_ becomes 4: the answer to 3 loses its error,
    // while the next question, 5, is unaffected.
    cancelled_ = tickets_;
    interruptRunning();
}

void SearchWorker::interruptRunning() {
    if (running_ != 0 && journal_) {
        journal_->interrupt();
    }
}

void SearchWorker::run(const std::filesystem::path& file) {
    Journal journal(file, {});
    {
        std::lock_guard lock(mutex_);
        journal_ = &journal;
    }
    for (;;) {
        Question question;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return ending_ || waiting_; });
            if (ending_) {
                break;
            }
            question = std::move(*waiting_);
            waiting_.reset();
            running_ = question.ticket;
        }
        Found found{question.ticket, {}, {}};
        found.rows = journal.page(question.search, question.before, question.limit, &found.error);
        if (!journal.open() && found.error.empty()) {
            found.error = journal.notice();
        }
        bool superseded;
        {
            std::lock_guard lock(mutex_);
            running_ = 0;
            superseded = waiting_.has_value() || ending_ || question.ticket <= cancelled_;
        }
        if (superseded) {
            found.error.clear();
        }
        // Called without mutex_, so done_ may itself call ask() or cancel().
        done_(std::move(found));
    }
    // The lock goes before journal closes, so interruptRunning() cannot reach a closed connection.
    std::lock_guard lock(mutex_);
    journal_ = nullptr;
}

}  // namespace journal
