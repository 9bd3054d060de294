/*
 * Checks how the journal finds, pages and removes records, and which parts of a send are left to
 * send again. The fixture fills a fresh journal with three records, and results are expected
 * newest first. Searches are compared with lists written by hand and, for short ones, with a plain
 * scan made through a second sqlite3 connection. Where a test looks at the emptied tables or at
 * the query plan, it closes the journal first and opens the file itself.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "journal/logic/journal.h"
#include "journal/logic/search_fold.h"
#include "support/temp_folder.h"

namespace {

using journal::Entry;
using journal::Journal;

// A finished send whose whole text is its single part. All get the same time, so the order the
// tests expect cannot come from the time and has to come from the ids.
Entry sent(const std::string& number, const std::string& name, const std::string& text) {
    Entry entry;
    entry.time = 1766710000;
    entry.number = number;
    entry.name = name;
    entry.gate = "email";
    entry.text = text;
    entry.parts = {{1, text, ""}};
    entry.result = journal::kSent;
    return entry;
}

std::vector<std::string> numbersOf(const std::vector<Entry>& entries) {
    std::vector<std::string> out;
    for (const Entry& entry : entries) {
        out.push_back(entry.number);
    }
    return out;
}

class JournalSearchTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the tests use the journal
    // without checking it again.
    void SetUp() override {
        journal = std::make_unique<Journal>(folder.path() / "journal.sqlite", Journal::Options{});
        ASSERT_TRUE(journal->writable()) << journal->notice();
        // The third text holds quotes and a percent sign, which full-text queries and LIKE would
        // read as syntax; a search has to take them as plain characters.
        for (const Entry& entry : {sent("+380501111111", "Иван Петров", "Hello World"),
                                   sent("+380672222222", "", "Встреча ЗАВТРА в офисе"),
                                   sent("+380933333333", "Ёжик Їжак", "ok \"quoted\" 100%")}) {
            ASSERT_TRUE(journal->add(entry));
        }
    }

    // Declared before the journal, hence destroyed after it: the file is closed before its folder
    // goes.
    TempFolder folder;
    std::unique_ptr<Journal> journal;
};

// Lowering changes case alone: ё, ї and ґ keep their marks. In the second check 0xCF would open a
// two-byte UTF-8 letter, but 0xF0 cannot continue it, so the bytes are no letter to lower.
TEST(SearchFold, LowersLatinRussianAndUkrainianLettersAlone) {
    EXPECT_EQ(journal::folded("AbC ПРИВЕТ Ёж ЄІЇҐ ЎЏ 123 +"), "abc привет ёж єіїґ ўџ 123 +");
    // Bytes that are not UTF-8 (a stray Windows-1251 text) stay as they were.
    EXPECT_EQ(journal::folded("\xcf\xf0\xe8"), "\xcf\xf0\xe8");
}

TEST_F(JournalSearchTest, FindsNumberNameAndTextInAnyCase) {
    // A trigram index matches three characters or more, so "ok", "0%", "В" and "1" test the
    // shorter searches. They look in all the fields: "1" finds the third record by the "100%" in
    // its text and the first by its number, "В" finds the first by the name alone.
    const struct {
        const char* search;
        std::vector<std::string> numbers;
    } cases[] = {
        {"", {"+380933333333", "+380672222222", "+380501111111"}},
        {"hello", {"+380501111111"}},
        {"WORLD", {"+380501111111"}},
        {"завтра", {"+380672222222"}},
        {"ВСТРЕЧА", {"+380672222222"}},
        {"иван", {"+380501111111"}},
        {"ёжик їжак", {"+380933333333"}},
        {"0672", {"+380672222222"}},
        {"+38050", {"+380501111111"}},
        {"\"quoted\"", {"+380933333333"}},
        {"0%", {"+380933333333"}},
        {"ok", {"+380933333333"}},
        {"ЁЖ", {"+380933333333"}},
        {"ё", {"+380933333333"}},
        {"В", {"+380672222222", "+380501111111"}},
        {"1", {"+380933333333", "+380501111111"}},
        {"o", {"+380933333333", "+380501111111"}},
        {"ж", {"+380933333333"}},
        {"x", {}},
        {"absent", {}},
    };
    for (const auto& c : cases) {
        // A bound of 0 starts from the newest record, and 50 is more than the journal holds, so no
        // match is cut off.
        EXPECT_EQ(numbersOf(journal->page(c.search, 0, 50)), c.numbers) << c.search;
    }
}

TEST_F(JournalSearchTest, PagesGoNewestFirstFromTheLastOneShown) {
    auto first = journal->page("", 0, 2);
    ASSERT_EQ(first.size(), 2u);
    // The bound is exclusive: the last record shown is not given again, and of three records only
    // the oldest is left.
    auto rest = journal->page("", first.back().id, 2);
    EXPECT_EQ(numbersOf(rest), std::vector<std::string>{"+380501111111"});
    EXPECT_EQ(rest[0].parts, (std::vector<gates::Part>{{1, "Hello World", ""}}));
    ASSERT_TRUE(journal->find(rest[0].id));
    // A record read alone must equal the same one read in a page, parts included.
    EXPECT_EQ(*journal->find(rest[0].id), rest[0]);
}

TEST_F(JournalSearchTest, RemovedAndClearedRecordsLeaveTheIndexToo) {
    auto found = journal->page("hello", 0, 10);
    ASSERT_EQ(found.size(), 1u);
    ASSERT_TRUE(journal->remove(found[0].id));
    EXPECT_TRUE(journal->page("hello", 0, 10).empty());
    EXPECT_EQ(journal->count(), 2);
    ASSERT_TRUE(journal->clear());
    EXPECT_EQ(journal->count(), 0);
    journal.reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder.path() / "journal.sqlite").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // Counts cannot be negative, so a sum of 0 proves both tables empty: neither index rows nor
    // parts outlive their records.
    sqlite3_prepare_v2(db,
                       "SELECT (SELECT count(*) FROM sends_search) + (SELECT count(*) FROM parts)",
                       -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// A send of five parts, then its rest twice: each part counts as sent once
// any of them got it confirmed.
TEST_F(JournalSearchTest, TheRestLeavesOutWhatAnySendOfItGotConfirmed) {
    Entry first = sent("+380501111111", "", "five");
    // Labels 1 and 2 are confirmed, which leaves 3, 4 and 5 as the rest.
    first.parts = {{1, "a", "H1"}, {2, "b", "H2"}, {3, "c", "H3"}, {4, "d", "H4"}, {5, "e", "H5"}};
    first.confirmed = {1, 2};
    first.result = journal::failedResult("нет");
    const std::int64_t firstId = journal->add(first).value();
    auto labels = [](const std::vector<gates::Part>& parts) {
        std::vector<int> out;
        for (const auto& part : parts) {
            out.push_back(part.label);
        }
        return out;
    };
    EXPECT_EQ(labels(journal::restOf(*journal->find(firstId))), (std::vector<int>{3, 4, 5}));

    Entry second = first;
    // Sends the rest, 3 to 5, and gets 3 confirmed. Because it follows the first record, the two
    // are counted together, and 4 and 5 remain whichever of them is asked.
    second.parts = {first.parts.begin() + 2, first.parts.end()};
    second.confirmed = {3};
    second.follows = firstId;
    const std::int64_t secondId = journal->add(second).value();
    EXPECT_EQ(labels(journal::restOf(*journal->find(firstId))), (std::vector<int>{4, 5}));
    EXPECT_EQ(labels(journal::restOf(*journal->find(secondId))), (std::vector<int>{4, 5}));
    // Its rest goes from the newest record that sends it, never from an older one.
    EXPECT_EQ(journal->find(firstId)->restSentBy, secondId);
    // A refusal that is set means the rest may not be sent from this record.
    EXPECT_TRUE(journal::restRefusal(*journal->find(firstId)));
    EXPECT_FALSE(journal::restRefusal(*journal->find(secondId)));

    // Still running: no result yet, nothing to send again.
    Entry third = second;
    // Copied from the second, it too follows the first record and not the second. Still the second
    // must name it in restSentBy, so the newer record is found through the first one they share.
    third.parts = {first.parts.begin() + 3, first.parts.end()};
    third.confirmed = {};
    third.result.clear();
    const std::int64_t thirdId = journal->add(third).value();
    EXPECT_TRUE(journal::restOf(*journal->find(thirdId)).empty());
    EXPECT_EQ(journal->find(secondId)->restSentBy, thirdId);
    EXPECT_TRUE(journal::restRefusal(*journal->find(secondId)));
    // Confirmed are now 1 and 2 by the first send, 3 by the second, 4 and 5 by the third: no
    // record has a rest, and even the newest refuses to send one.
    ASSERT_TRUE(journal->confirm(thirdId, 4));
    ASSERT_TRUE(journal->confirm(thirdId, 5));
    ASSERT_TRUE(journal->finish(thirdId, journal::kSent));
    for (std::int64_t id : {firstId, secondId, thirdId}) {
        EXPECT_TRUE(journal::restOf(*journal->find(id)).empty()) << id;
        EXPECT_TRUE(journal::restRefusal(*journal->find(id))) << id;
    }
    // 0 stands for no newer record.
    EXPECT_EQ(journal->find(thirdId)->restSentBy, 0);
    EXPECT_EQ(journal->find(thirdId)->follows, firstId);
}

// Against the whole table's scan the short searches used to run, page by
// page: the same records in the same order.
TEST_F(JournalSearchTest, ShortSearchesFindWhatTheWholeTableScanFound) {
    // Numbers run from 1000 to 1119. Every seventh record is named, and 80 of the 120 say
    // "привет", so "ВЕТ" fills all four pages of 15, while "12" finds just 1012 and 1112.
    for (int i = 0; i < 120; ++i) {
        ASSERT_TRUE(journal->add(
            sent(std::to_string(1000 + i), i % 7 ? "" : "Ира", i % 3 ? "привет" : "Ok, завтра")));
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder.path() / "journal.sqlite").c_str(), &db), SQLITE_OK);
    // Looks for the needle as a plain substring of the folded text, so the needle has to be folded
    // before it comes here.
    auto scanned = [db](const std::string& needle, std::int64_t before, int limit) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT number FROM sends WHERE id < ? AND id IN (SELECT rowid FROM "
                           "sends_search WHERE instr(folded, ?) > 0) ORDER BY id DESC LIMIT ?",
                           -1, &st, nullptr);
        sqlite3_bind_int64(st, 1, before);
        sqlite3_bind_text(st, 2, needle.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 3, limit);
        std::vector<std::string> out;
        while (sqlite3_step(st) == SQLITE_ROW) {
            out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        }
        sqlite3_finalize(st);
        return out;
    };
    for (const char* search : {"И", "ир", "ok", "0", "12", "1", "ВЕТ", "xyz", "т"}) {
        const std::string needle = journal::folded(search);
        std::int64_t before = 0;
        for (int page = 0; page < 4; ++page) {
            auto found = journal->page(search, before, 15);
            // page() reads 0 as "from the newest", but the scan compares id < ? literally and
            // would find nothing below 0, hence the highest number in its place.
            EXPECT_EQ(numbersOf(found), scanned(needle, before ? before : INT64_MAX, 15))
                << search << " page " << page;
            // An empty page has no last record to take the next bound from.
            if (found.empty()) {
                break;
            }
            before = found.back().id;
        }
    }
    sqlite3_close(db);
}

// The search runs in the trigram index, never over the records one by one.
TEST_F(JournalSearchTest, TheSearchQueryPlanUsesTheFullTextIndex) {
    journal.reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder.path() / "journal.sqlite").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // EXPLAIN QUERY PLAN tells how the query would run without running it, so no values are bound.
    const std::string query = "EXPLAIN QUERY PLAN " + journal::pageQuery("завтра");
    ASSERT_EQ(sqlite3_prepare_v2(db, query.c_str(), -1, &st, nullptr), SQLITE_OK);
    std::string plan;
    while (sqlite3_step(st) == SQLITE_ROW) {
        // Column 3 of a plan row is its description.
        plan += reinterpret_cast<const char*>(sqlite3_column_text(st, 3));
        // The line end lets the last check tell "SCAN sends" from "SCAN sends_search", which also
        // begins that way and is allowed.
        plan += "\n";
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    EXPECT_NE(plan.find("sends_search VIRTUAL TABLE INDEX"), std::string::npos) << plan;
    EXPECT_EQ(plan.find("SCAN sends\n"), std::string::npos) << plan;
}

}  // namespace
