/*
 * Runs the journal's follow-up query and the delivery recorder against a real SQLite file in a
 * temporary folder. A table of sends is written through add, note and finish, and openFollowUps
 * must give back the ones still waiting for a final state, newest first. Two tests then change the
 * file through a raw sqlite3 connection, opened once the Journal that made the tables has closed,
 * and ask a newly opened Journal again. The last test feeds one DeliveryRecorder the notes for
 * three records and checks both what the journal stores and what the shown report is told.
 */
#include "journal/logic/delivery_recorder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "gates/logic/phone_delivery.h"
#include "support/temp_folder.h"

namespace {

using journal::Entry;
using journal::Journal;

// The lower bound given to openFollowUps, itself included: the record at kSince is expected back,
// the one at kSince - 1 is not.
constexpr std::int64_t kSince = 1'000'000;

// One row of the table, which record() turns into a finished journal record.
struct Sent {
    std::int64_t time;
    std::string gate;
    std::string messageId;  // noted when not empty
    // Noted in this order, so a later state replaces an earlier one: "delivered" goes from Sent to
    // Delivered and ends closed.
    std::vector<gates::SendNote> notes;
};

// The flag, not the word, closes a message: "Sent" alone is still followed, "Sent" with last is
// not.
gates::SendNote state(const std::string& value, bool last = false) {
    return {gates::kDeliveryNote, value, {}, last};
}

// The records of a table of cases: only those named "open…" are still followed.
const std::vector<Sent>& cases() {
    // Rows stand in order of time, so the expected list runs backwards through them. Tests also
    // pick rows by index, cases()[1] being "open-queued", so a new row belongs at the end.
    static const std::vector<Sent> sends = {
        {kSince - 1, "phone", "too-old", {state("Pending")}},
        {kSince, "phone", "open-queued", {state("Pending")}},
        {kSince + 1, "phone", "delivered", {state("Sent"), state("Delivered", true)}},
        {kSince + 2, "phone", "failed", {state("Failed", true)}},
        {kSince + 3, "email", "", {}},
        {kSince + 4, "phone", "", {}},
        {kSince + 5, "phone", "open-never-asked", {}},
        {kSince + 6, "phone", "open-still-sent", {state("Sent")}},
        {kSince + 7, "phone", "sent-as-its-last-word", {state("Sent", true)}},
        // No state learnt: the next start asks again.
        {kSince + 8,
         "phone",
         "open-unknown",
         {{gates::kDeliveryUnknownNote, "no answer", {}, true}}},
    };
    return sends;
}

class OpenFollowUps : public ::testing::Test {
protected:
    std::filesystem::path file() const { return folder.path() / "journal.sqlite"; }
    // The ASSERT macros return from this function alone, which therefore has to be void; a test
    // that calls it goes on after a failure here.
    void record(Journal& journal, const Sent& sent) {
        Entry entry;
        entry.time = sent.time;
        entry.gate = sent.gate;
        entry.number = "+380501234567";
        auto id = journal.add(entry);
        ASSERT_TRUE(id);
        // Without an id there is nothing to ask the gate about: the phone row with an empty one
        // must not come back as open.
        if (!sent.messageId.empty()) {
            ASSERT_TRUE(journal.note(*id, {journal::kMessageIdNote, sent.messageId, {}}));
        }
        for (const auto& note : sent.notes) {
            ASSERT_TRUE(journal.note(*id, note));
        }
        // The result of the send is apart from its delivery state: every row ends as kSent, the
        // one whose delivery is "Failed" too.
        ASSERT_TRUE(journal.finish(*id, journal::kSent));
    }
    // Keeps the order it is given, so comparing the ids checks the sorting as well.
    static std::vector<std::string> idsOf(const std::vector<Entry>& entries) {
        std::vector<std::string> ids;
        for (const auto& entry : entries) {
            ids.push_back(entry.messageId);
        }
        return ids;
    }
    // The rows at kSince + 8, + 6, + 5 and + 0.
    const std::vector<std::string> expected = {"open-unknown", "open-still-sent",
                                               "open-never-asked", "open-queued"};
    TempFolder folder;
};

TEST_F(OpenFollowUps, OnlyTheOpenMessagesOfTheLastDayNewestFirst) {
    Journal journal(file(), {});
    for (const auto& sent : cases()) {
        record(journal, sent);
    }
    EXPECT_EQ(idsOf(journal.openFollowUps(kSince)), expected);
}

// An open one among many closed ones is read by the index alone.
TEST_F(OpenFollowUps, AnOpenMessageAmongManyClosedOnesIsFound) {
    {
        Journal journal(file(), {});
        record(journal, cases()[1]);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    // Adds 20000 delivered messages at time 1000100, all later than the open one at 1000000, so
    // reading newest first without the index would pass every one of them before reaching it.
    ASSERT_EQ(sqlite3_exec(db,
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < 20000) INSERT INTO sends(time_utc, number, name, gate, "
                           "operator, subject, text, result, message_id, delivery_state) SELECT "
                           "1000100, i, '', 'phone', '', '', 'x', 'отправлено', 'm' || i, "
                           "'Delivered' FROM n",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    Journal journal(file(), {});
    EXPECT_EQ(idsOf(journal.openFollowUps(kSince)), std::vector<std::string>{"open-queued"});
}

// A journal of the version before the follow-ups were kept: those the start
// asked for then are asked for still.
TEST_F(OpenFollowUps, AnOlderJournalKeepsItsOpenMessages) {
    {
        Journal journal(file(), {});
        for (const auto& sent : cases()) {
            record(journal, sent);
        }
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    // Takes the file back to version 5. Each index goes before its column, since SQLite refuses to
    // drop a column that an index uses; the lowered user_version is what makes the next Journal
    // migrate.
    ASSERT_EQ(sqlite3_exec(db,
                           "DROP INDEX sends_follow_up; ALTER TABLE sends DROP COLUMN follow_up;"
                           "DROP INDEX sends_batch; ALTER TABLE sends DROP COLUMN batch;"
                           "PRAGMA user_version=5;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    Journal journal(file(), {});
    ASSERT_EQ(journal.version(), Journal::kVersion) << journal.notice();
    // The older rule: every phone message with a state not final.
    EXPECT_EQ(idsOf(journal.openFollowUps(kSince)),
              (std::vector<std::string>{"open-unknown", "sent-as-its-last-word", "open-still-sent",
                                        "open-never-asked", "open-queued"}));
}

// One message of a send to three numbers followed for its three records: a
// note naming its recipient, or coming in that recipient's turn, is its
// record's alone; a word on the whole message is every record's; the shown
// report hears the tally.
TEST_F(OpenFollowUps, OneMessageOfSeveralRecordsKeepsEachOnesState) {
    Journal journal(file(), {});
    std::vector<std::int64_t> ids;
    // The three share time, batch and message id, so neither the id nor the batch can tell the
    // recorder whose state a note brings.
    for (const char* number : {"+1", "+2", "+3"}) {
        Entry entry;
        entry.time = kSince;
        entry.gate = "phone";
        entry.number = number;
        entry.batch = 7;
        ids.push_back(*journal.add(entry));
        ASSERT_TRUE(journal.note(ids.back(), {journal::kMessageIdNote, "m", {}}));
        ASSERT_TRUE(journal.finish(ids.back(), journal::kSent));
    }
    // Writes down what the user would be shown, with " last" added where the recorder calls the
    // whole message finished.
    struct Shown final : gates::SendReport {
        void started() override {}
        void progress(int, int, int) override {}
        void failed(const gates::SendFailure&) override {}
        void noted(const gates::SendNote& note) override {
            told.push_back(note.shown + (note.last ? " last" : ""));
        }
        void finished() override {}
        std::vector<std::string> told;
    } shown;
    // Recipients are counted from 1 in the order of ids: recipient 3 is the third record.
    journal::DeliveryRecorder recorder(journal, ids, shown);
    auto note = [](const char* state, bool last, int recipient = 0) {
        return gates::SendNote{gates::kDeliveryNote, state, state, last, {}, recipient};
    };
    // "Pending" names nobody and goes to all three. "Sent" names the third. recipient(1, 3) opens
    // the first one's turn, so "Delivered" is the first's, while "Failed" names the second and
    // goes there in spite of the turn.
    recorder.noted(note("Pending", false));
    recorder.noted(note("Sent", true, 3));
    recorder.recipient(1, 3);
    recorder.noted(note("Delivered", true));
    recorder.noted(note("Failed", true, 2));
    std::vector<std::string> states;
    for (const auto& entry : journal.entries()) {
        states.push_back(entry.deliveryState);
    }
    EXPECT_EQ(states, (std::vector<std::string>{"Delivered", "Failed", "Sent"}));
    // The records lie within the time range, so it is their three final states that close them.
    EXPECT_TRUE(journal.openFollowUps(kSince).empty());
    // The tally leaves out those still pending, and "last" comes with the fourth note, once the
    // second record, the one still open, is final too.
    EXPECT_EQ(shown.told, (std::vector<std::string>{"Pending", "Sent (1 из 3)",
                                                    "Delivered (1 из 3); Sent (1 из 3)",
                                                    "Delivered (1 из 3); Failed (1 из 3); Sent "
                                                    "(1 из 3) last"}));
}

}  // namespace
