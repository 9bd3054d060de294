#include "journal/logic/send_recorder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

#include "support/temp_folder.h"

namespace {

using journal::Entry;
using journal::Journal;
using journal::SendRecorder;

// What the window would have shown.
struct ShownReports : gates::SendReport {
    void started() override { events.push_back("started"); }
    void progress(int sent, int total, int label) override {
        // Gives "sent/total:label", so progress(1, 3, 1) becomes "1/3:1".
        events.push_back(std::to_string(sent) + "/" + std::to_string(total) + ":" +
                         std::to_string(label));
    }
    void failed(const gates::SendFailure& failure) override { events.push_back(failure.message); }
    void noted(const gates::SendNote& note) override { events.push_back(note.kind); }
    void finished() override { events.push_back("finished"); }
    std::vector<std::string> events;
};

Entry threeParts() {
    Entry entry;
    entry.time = 1766710000;
    entry.number = "+380501234567";
    entry.gate = "kyivstar";
    entry.text = "one two three";
    entry.parts = {{1, "one", ""}, {2, "two", ""}, {3, "three", ""}};
    return entry;
}

using Play = std::function<void(gates::SendReport&)>;

struct Case {
    const char* name;
    Play play;
    std::set<int> confirmed;
    std::string result;
    std::set<int> doubtful = {};
};

TEST(SendRecorder, KeepsWhatTheServerConfirmedAndHowTheSendEnded) {
    const Case cases[] = {
        {"the web gates' last part first",
         [](gates::SendReport& r) {
             r.progress(0, 3, 0);
             r.progress(1, 3, 3);
             r.progress(2, 3, 1);
             r.progress(3, 3, 2);
         },
         {1, 2, 3},
         "отправлено"},
        {"part 2 of 3 refused",
         [](gates::SendReport& r) {
             r.progress(0, 3, 0);
             r.progress(1, 3, 1);
             r.failed({"Произошла ошибка при отправке SMS"});
         },
         {1},
         "ошибка: Произошла ошибка при отправке SMS"},
        {"stopped after part 1",
         [](gates::SendReport& r) {
             r.progress(0, 3, 0);
             r.progress(1, 3, 1);
         },
         {1},
         "остановлено"},
        {"a server echoing the credentials",
         [](gates::SendReport& r) {
             r.failed({"Ошибка: s3cr\xd1\x91t; Authorization: Basic dXNlcjpz\r\nдальше"});
         },
         {},
         "ошибка: Ошибка: ***; Authorization: ***\r\nдальше"},
        {"part 2's data left without an answer",
         [](gates::SendReport& r) {
             r.progress(1, 3, 1);
             r.noted({gates::kDoubtNote, "2", ""});
         },
         {1},
         "остановлено",
         {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        Journal journal(folder.path() / "journal.sqlite", {});
        ShownReports shown;
        std::vector<std::string> unwritten;
        SendRecorder recorder(journal, threeParts(), {"s3cr\xd1\x91t"}, shown,
                              [&unwritten](const std::string& why) { unwritten.push_back(why); });
        recorder.started();
        // Running, it holds its record's lock.
        EXPECT_EQ(Journal(folder.path() / "journal.sqlite", {}).markInterrupted(), 0);
        c.play(recorder);
        recorder.finished();
        auto entries = journal.entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].confirmed, c.confirmed);
        EXPECT_EQ(entries[0].result, c.result);
        EXPECT_EQ(entries[0].doubtful, c.doubtful);
        EXPECT_EQ(entries[0].parts, threeParts().parts);
        EXPECT_TRUE(unwritten.empty());
        EXPECT_EQ(shown.events.front(), "started");
        EXPECT_EQ(shown.events.back(), "finished");
    }
}

TEST(SendRecorder, ASendTheProgramsCloseCutShortIsKeptAsStopped) {
    TempFolder folder;
    Journal journal(folder.path() / "journal.sqlite", {});
    ShownReports shown;
    {
        // finished() is not called: the end of the block destroys the recorder, and that alone
        // must close the record as stopped. The journal outlives it, as the recorder still writes
        // then.
        SendRecorder recorder(journal, threeParts(), {}, shown, nullptr);
        recorder.started();
        recorder.progress(1, 3, 1);
    }
    auto entries = journal.entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].result, "остановлено");
    EXPECT_EQ(entries[0].confirmed, std::set<int>{1});
}

// Every report still reaches the window, and the end of the send tells why
// the journal holds nothing of it.
TEST(SendRecorder, AJournalThatCannotBeWrittenChangesNothingOfTheSend) {
    TempFolder folder;
    const auto file = folder.path() / "journal.sqlite";
    // A write that meets the lock gives up after 20 ms, so the test stays short.
    Journal journal(file, {.busyTimeout = std::chrono::milliseconds(20)});
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    // The lock is held from before started() until after finished(), so no report of this send can
    // be written.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    ShownReports shown;
    std::vector<std::string> unwritten;
    SendRecorder recorder(journal, threeParts(), {}, shown,
                          [&unwritten, &shown](const std::string& why) {
                              // Goes into the same list as the reports, to show where the callback
                              // falls among them.
                              shown.events.push_back("unwritten");
                              unwritten.push_back(why);
                          });
    recorder.started();
    recorder.progress(1, 3, 1);
    recorder.noted({journal::kMessageIdNote, "id", ""});
    recorder.failed({"Произошла ошибка при отправке SMS"});
    recorder.finished();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // The reports arrive complete and in order, and the reason comes after "finished", so trouble
    // with the journal does not hold up the send.
    EXPECT_EQ(shown.events, (std::vector<std::string>{"started", "1/3:1", journal::kMessageIdNote,
                                                      "Произошла ошибка при отправке SMS",
                                                      "finished", "unwritten"}));
    // One message for the whole send, not one for each report that could not be written.
    ASSERT_EQ(unwritten.size(), 1u);
    EXPECT_NE(unwritten[0].find("не записан"), std::string::npos) << unwritten[0];
    EXPECT_TRUE(journal.entries().empty());
}

}  // namespace
