#include "journal/logic/search_worker.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "support/temp_folder.h"

namespace {

using journal::SearchWorker;

// The answers as they come from the worker's thread.
class Answers {
public:
    void operator()(SearchWorker::Found found) {
        std::lock_guard lock(mutex_);
        found_.push_back(std::move(found));
        came_.notify_all();
    }
    // The answer of ticket, waited for a few seconds at most.
    std::optional<SearchWorker::Found> of(std::uint64_t ticket) {
        std::unique_lock lock(mutex_);
        std::optional<SearchWorker::Found> out;
        came_.wait_for(lock, std::chrono::seconds(20), [&] {
            for (const auto& found : found_) {
                if (found.ticket == ticket) {
                    out = found;
                }
            }
            return out.has_value();
        });
        return out;
    }
    std::vector<SearchWorker::Found> all() {
        std::lock_guard lock(mutex_);
        return found_;
    }

private:
    std::mutex mutex_;
    std::condition_variable came_;
    std::vector<SearchWorker::Found> found_;
};

class SearchWorkerTest : public ::testing::Test {
protected:
    // Many records, none of whose texts holds "q", and the newest two that do.
    void SetUp() override {
        {
            journal::Journal journal(file(), {});
            ASSERT_TRUE(journal.writable()) << journal.notice();
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(
                      db,
                      "BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                      "WHERE i < 30000) INSERT INTO sends(time_utc, number, name, gate, operator,"
                      " subject, text, result) SELECT i, 'n' || i, '', 'email', '', '', 'text',"
                      " 'отправлено' FROM n;"
                      "UPDATE sends SET text = 'q' WHERE id > 29998;"
                      "INSERT INTO sends_search(rowid, folded) SELECT id, number || ' ' || text"
                      " FROM sends; COMMIT;",
                      nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    std::filesystem::path file() const { return folder.path() / "journal.sqlite"; }
    static std::vector<std::string> numbersOf(const std::vector<journal::Entry>& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows) {
            out.push_back(row.number);
        }
        return out;
    }

    TempFolder folder;
    Answers answers;
};

TEST_F(SearchWorkerTest, AnswersAsThePageDoesWithTheTicketOfItsQuestion) {
    SearchWorker worker(file(), std::ref(answers));
    const auto ticket = worker.ask("Q", 0, 10);
    auto found = answers.of(ticket);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->error, "");
    EXPECT_EQ(numbersOf(found->rows), (std::vector<std::string>{"n30000", "n29999"}));
}

// The scans of a search found nowhere give way to the newest question.
TEST_F(SearchWorkerTest, ANewerQuestionSupersedesTheOnesBefore) {
    SearchWorker worker(file(), std::ref(answers));
    std::uint64_t ticket = 0;
    for (const char* search : {"ж", "жж", "ы", "q"}) {
        ticket = worker.ask(search, 0, 200);
    }
    auto found = answers.of(ticket);
    ASSERT_TRUE(found);
    EXPECT_EQ(numbersOf(found->rows), (std::vector<std::string>{"n30000", "n29999"}));
    // Cancelled, a scan ends without a word of error, or never starts; an
    // interruption may come at any step of its reading.
    for (int i = 0; i < 40; ++i) {
        worker.ask(i % 2 ? "ж" : "te", 0, 200);
        std::this_thread::sleep_for(std::chrono::microseconds(50 * i));
        worker.cancel();
    }
    found = answers.of(worker.ask("q", 0, 1));
    ASSERT_TRUE(found);
    EXPECT_EQ(numbersOf(found->rows), std::vector<std::string>{"n30000"});
    for (const auto& any : answers.all()) {
        EXPECT_EQ(any.error, "") << any.ticket;
    }
}

// Interrupted from another thread, a page fails, and the journal reads whole afterwards.
TEST_F(SearchWorkerTest, AnInterruptedPageFailsAndTheNextReadsWhole) {
    journal::Journal journal(file(), {});
    std::atomic<bool> done{false};
    std::thread interrupting([&] {
        while (!done.load()) {
            journal.interrupt();
        }
    });
    int failed = 0;
    for (int i = 0; i < 100; ++i) {
        std::string error;
        journal.page("te", 0, 20, &error);
        failed += !error.empty();
    }
    done.store(true);
    interrupting.join();
    EXPECT_GT(failed, 0);
    EXPECT_EQ(journal.page("te", 0, 20).size(), 20u);
    EXPECT_TRUE(journal.writable());
}

TEST_F(SearchWorkerTest, EndsWhileAQueryRuns) {
    SearchWorker worker(file(), std::ref(answers));
    worker.ask("ж", 0, 200);
}

}  // namespace
