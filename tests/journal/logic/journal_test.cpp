/*
 * Drives Journal against real files: what a record keeps when the file is reopened, how two
 * processes or connections share it, how older, newer, locked, read-only and damaged journals
 * open, and how an interrupted send is told from a running one. The fixture's openJournal() gives
 * each caller a connection of its own, and RawDb prepares or reads what Journal would not. Several
 * tests make an older file by writing with Journal, closing it, undoing a schema change and
 * lowering user_version, so that the next open migrates it. When a connection closes therefore
 * matters, and the inner blocks are there to close it in time.
 */
#include "journal/logic/journal.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <fstream>
#include <memory>

#include "common/file_io.h"
#include "gates/logic/gate_table.h"
#include "support/answering_links.h"
#include "support/as_nobody.h"
#include "support/recording_context.h"
#include "support/temp_folder.h"

// POSIX leaves this declaration to the program; the writers are started with the test's own
// environment.
extern char** environ;

namespace {

using journal::Entry;
using journal::Journal;

// A send just begun: no part confirmed and no result, which the journal takes for running or
// interrupted. Cyrillic and an emoji of four UTF-8 bytes show whether texts are kept byte for
// byte.
Entry threeParts() {
    Entry entry;
    entry.time = 1766710000;
    entry.number = "+380501234567";
    entry.name = "Иван Петров";
    entry.gate = "email";
    entry.operatorDomain = "sms.kyivstar.net";
    entry.subject = "Тема";
    entry.text = "Привет";
    entry.parts = {{1, "При", "Тема"}, {2, "part two 😀", ""}, {3, "x", ""}};
    return entry;
}

// A connection of the test's own, beside the journal's.
struct RawDb {
    // sqlite3_open makes the file when there is none, which is how two tests lay down a foreign
    // journal before Journal has opened it.
    explicit RawDb(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db); }
    ~RawDb() { sqlite3_close(db); }
    // Runs all statements of the string in turn and stops at the first that fails, so SQLITE_OK
    // covers the whole script.
    int exec(const std::string& sql) {
        return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    // Gives the first column of the first row; no row and a NULL both come out as an empty string.
    std::string text(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
        std::string out;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* value = sqlite3_column_text(statement, 0);
            // Copied here because finalizing the statement frees SQLite's own text.
            out = value ? reinterpret_cast<const char*>(value) : "";
        }
        sqlite3_finalize(statement);
        return out;
    }
    sqlite3* db = nullptr;
};

class JournalTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return folder.path() / "journal.sqlite"; }
    // mayRepair lets a damaged file be set aside and a new one begun. It is off by default, so a
    // test has to ask for it.
    std::unique_ptr<Journal> openJournal(bool mayRepair = false) {
        return std::make_unique<Journal>(file(), Journal::Options{.mayRepair = mayRepair});
    }
    void writeFile(const std::filesystem::path& path, const std::string& bytes) {
        ASSERT_TRUE(fileio::writeFileAtomically(path, bytes));
    }

    TempFolder folder;
};

TEST_F(JournalTest, ASendIsKeptWholeInAPrivateWalFile) {
    auto journal = openJournal();
    ASSERT_TRUE(journal->writable()) << journal->notice();
    // Used twice: added as it is, then filled in by hand below to be what the reopened journal
    // must give back.
    Entry entry = threeParts();
    auto id = journal->add(entry);
    ASSERT_TRUE(id);
    // The last part first, as the web gates send them; a part confirmed twice is one.
    EXPECT_TRUE(journal->confirm(*id, 3));
    EXPECT_TRUE(journal->confirm(*id, 1));
    EXPECT_TRUE(journal->confirm(*id, 1));
    EXPECT_TRUE(journal->note(*id, {journal::kMessageIdNote, "<abc@host>", "shown"}));
    // The last field becomes the delivery error, and its tab and markup must come back unchanged.
    EXPECT_TRUE(journal->note(*id, {journal::kDeliveryNote, "Failed", "", false, "\t<b>x</b>"}));
    // A note of an unknown name is accepted and leaves no trace, which the comparison of the whole
    // entry proves.
    EXPECT_TRUE(journal->note(*id, {"other", "ignored", ""}));
    EXPECT_TRUE(journal->finish(*id, journal::failedResult("Произошла ошибка при отправке SMS")));

    entry.id = *id;
    entry.confirmed = {1, 3};
    entry.messageId = "<abc@host>";
    entry.deliveryState = "Failed";
    entry.deliveryError = "\t<b>x</b>";
    entry.result = "ошибка: Произошла ошибка при отправке SMS";
    // Closed first, so that the entries come from the file and not from anything the writing
    // object remembers.
    journal.reset();
    auto reopened = openJournal();
    EXPECT_EQ(reopened->entries(), std::vector<Entry>{entry});
    EXPECT_EQ(reopened->version(), Journal::kVersion);

    struct stat st {};
    ASSERT_EQ(::stat(file().c_str(), &st), 0);
    // Nobody but the owner may read or write the file, since it holds names, numbers and texts.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    RawDb raw(file());
    // WAL mode is stored in the file, so a connection that never asked for it reports it too.
    EXPECT_EQ(raw.text("PRAGMA journal_mode"), "wal");
}

TEST_F(JournalTest, TwoProcessesWritingAtOnceLoseNothing) {
    openJournal();  // created, so that the two only open it
    constexpr int kEach = 150;
    std::vector<pid_t> children;
    const std::string path = file().string();
    const std::string count = std::to_string(kEach);
    for (const char* tag : {"a", "b"}) {
        // Holds pointers into path and count, which have to live until the spawn; the closing null
        // ends the list.
        const char* argv[] = {PARLINO_JOURNAL_WRITER, path.c_str(), count.c_str(), tag, nullptr};
        pid_t pid = 0;
        // posix_spawn returns the error number itself, 0 on success. Both writers are started
        // before either is waited for, otherwise they would not write at the same time.
        ASSERT_EQ(::posix_spawn(&pid, PARLINO_JOURNAL_WRITER, nullptr, nullptr,
                                const_cast<char**>(argv), environ),
                  0);
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "records lost";
    }
    auto entries = openJournal()->entries();
    ASSERT_EQ(entries.size(), 2u * kEach);
    // The tags give a-0 to a-149 and b-0 to b-149, so 300 different numbers mean that no record
    // was lost or took another's place.
    std::set<std::string> numbers;
    for (const auto& entry : entries) {
        numbers.insert(entry.number);
        EXPECT_EQ(entry.confirmed, std::set<int>{1});
        EXPECT_EQ(entry.result, journal::kSent);
    }
    EXPECT_EQ(numbers.size(), 2u * kEach);
}

TEST_F(JournalTest, AnOlderJournalIsMigratedKeepingItsRecords) {
    {
        RawDb raw(file());
        // The first version's tables, written out by hand: they have no columns for message ids,
        // delivery states or batches. The bytes CF F0 E8 of the part have to come out as "При" in
        // UTF-8, and its flag of 1 as the confirmed label 1.
        ASSERT_EQ(raw.exec("CREATE TABLE sends(id INTEGER PRIMARY KEY, time_utc INTEGER NOT NULL,"
                           " number TEXT NOT NULL, name TEXT NOT NULL, gate TEXT NOT NULL,"
                           " operator TEXT NOT NULL, subject TEXT NOT NULL, text TEXT NOT NULL,"
                           " result TEXT NOT NULL DEFAULT '');"
                           "CREATE TABLE parts(send_id INTEGER NOT NULL REFERENCES sends(id) ON"
                           " DELETE CASCADE, position INTEGER NOT NULL, label INTEGER NOT NULL,"
                           " text BLOB NOT NULL, subject BLOB NOT NULL, confirmed INTEGER NOT"
                           " NULL DEFAULT 0, PRIMARY KEY(send_id, position)) WITHOUT ROWID;"
                           "INSERT INTO sends VALUES(1, 5, '123', 'Пётр', 'orbis', '', '',"
                           " 'hi', 'отправлено');"
                           // Parts were kept in Windows-1251: "При", "Тем".
                           "INSERT INTO parts VALUES(1, 0, 1, X'CFF0E8', X'D2E5EC', 1);"
                           "PRAGMA user_version=1;"),
                  SQLITE_OK);
    }
    auto journal = openJournal();
    EXPECT_TRUE(journal->writable()) << journal->notice();
    EXPECT_EQ(journal->version(), Journal::kVersion);
    auto entries = journal->entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].number, "123");
    EXPECT_EQ(entries[0].confirmed, std::set<int>{1});
    EXPECT_EQ(entries[0].parts, (std::vector<gates::Part>{{1, "При", "Тем"}}));
    // A new record with a message id and a doubtful part shows that the migrated tables have
    // gained the columns the old ones lacked.
    auto id = journal->add(threeParts());
    ASSERT_TRUE(id);
    EXPECT_TRUE(journal->note(*id, {journal::kMessageIdNote, "m1", ""}));
    EXPECT_TRUE(journal->note(*id, {gates::kDoubtNote, "2", ""}));
    EXPECT_EQ(journal->find(*id)->doubtful, std::set<int>{2});
    // The records it had are in the search index.
    ASSERT_EQ(journal->page("ПЁТР", 0, 10).size(), 1u);
    EXPECT_EQ(journal->page("ПЁТР", 0, 10)[0].number, "123");
}

// A record of the version before kept its parts in Windows-1251, as its gate
// sent them: once migrated, its rest goes out in the very bytes first cut.
TEST_F(JournalTest, AnOlderRecordsRestGoesOutInTheBytesItWasCut) {
    std::int64_t id = 0;
    {
        auto journal = openJournal();
        Entry entry = threeParts();
        entry.gate = "orbis";
        // Written as raw Windows-1251 bytes, as the older version left them: E9 E0 is "йа", CF F0
        // E8 is "При". Part 2 stands first, so the test also sees whether the order of sending
        // survives.
        entry.parts = {{2, "\xe9\xe0", ""}, {1, "\xcf\xf0\xe8", ""}};
        id = journal->add(entry).value_or(0);
        // Stopped with nothing confirmed, so both parts are the rest.
        ASSERT_TRUE(journal->finish(id, journal::kStopped));
    }
    {
        RawDb raw(file());
        // With the column gone and version 6 stamped, the next open takes the file for an older
        // one and converts its parts.
        ASSERT_EQ(raw.exec("DROP INDEX sends_batch; ALTER TABLE sends DROP COLUMN batch;"
                           "PRAGMA user_version=6"),
                  SQLITE_OK);
    }
    auto journal = openJournal();
    ASSERT_EQ(journal->version(), Journal::kVersion);
    const auto entry = journal->find(id);
    ASSERT_TRUE(entry);
    const auto rest = journal::restOf(*entry);
    EXPECT_EQ(rest, (std::vector<gates::Part>{{2, "йа", ""}, {1, "При", ""}}));
    Settings settings;
    settings.OrbisHost = "gw.test";
    // The real orbis gate makes the requests, and the links stand in for the network and keep
    // their bodies.
    auto gate = gates::makeGate(*gates::rowNamed(gates::gateTable(), "orbis"), settings);
    AnsweringLinks links({AnsweringLinks::status(200)});
    RecordingContext context(links.maker());
    gate->send({entry->number, "", "", entry->text, false}, rest, context);
    // The parts went from E9 E0 to UTF-8 "йа" in the journal and back to %E9%E0 in the request, so
    // the server gets the same bytes. Converting on one side alone would change the text sent.
    EXPECT_EQ(links.bodies(),
              (std::vector<std::string>{"num=+380501234567&kolvo=158&mes=%E9%E0",
                                        "num=+380501234567&kolvo=157&mes=%CF%F0%E8"}));
}

// The records of a send to several recipients are one send: a record of the
// version before is a send to one; the rest of the send is that of its
// records whose parts were not all confirmed, and none while one runs.
TEST_F(JournalTest, ASendToSeveralRecipientsKeepsItsRecordsTogether) {
    std::int64_t older = 0;
    {
        auto journal = openJournal();
        older = journal->add(threeParts()).value_or(0);
        ASSERT_TRUE(journal->finish(older, journal::kSent));
    }
    {
        RawDb raw(file());
        // Leaves the finished record as version 7 would have it, without a batch.
        ASSERT_EQ(raw.exec("DROP INDEX sends_batch; ALTER TABLE sends DROP COLUMN batch;"
                           "PRAGMA user_version=7"),
                  SQLITE_OK);
    }
    auto journal = openJournal();
    ASSERT_EQ(journal->version(), Journal::kVersion);
    // A migrated record gets batch 0, meaning a send of its own. Asking for batch 0 must give
    // nothing, or all such records would pass for one send.
    EXPECT_EQ(journal->find(older)->batch, 0);
    EXPECT_TRUE(journal->batch(0).empty());

    const std::int64_t batch = journal::newBatch();
    EXPECT_NE(batch, 0);
    EXPECT_NE(batch, journal::newBatch());
    std::vector<std::int64_t> ids;
    for (const char* number : {"+380501111111", "+380502222222", "+380503333333"}) {
        Entry entry = threeParts();
        entry.number = number;
        entry.batch = batch;
        ids.push_back(journal->add(entry).value_or(0));
    }
    // Has a batch number of its own, so it must stay out of the group of three below.
    Entry alone = threeParts();
    alone.batch = journal::newBatch();
    ASSERT_TRUE(journal->add(alone));
    // The first recipient gets all three parts, the second none and fails, the third gets part 1
    // and is still without a result.
    for (int label : {1, 2, 3}) {
        ASSERT_TRUE(journal->confirm(ids[0], label));
    }
    ASSERT_TRUE(journal->confirm(ids[2], 1));
    ASSERT_TRUE(journal->finish(ids[0], journal::kSent));
    ASSERT_TRUE(journal->finish(ids[1], journal::failedResult("нет")));

    std::string refusal;
    // The failed second record already has a rest, but the third one still runs, and that holds
    // back the rest of the whole send.
    EXPECT_TRUE(journal::batchRest(*journal, batch, refusal).empty());
    EXPECT_EQ(refusal, "Эта отправка ещё идёт");
    ASSERT_TRUE(journal->finish(ids[2], journal::kStopped));
    const auto group = journal->batch(batch);
    ASSERT_EQ(group.size(), 3u);
    EXPECT_EQ(group[0].id, ids[0]);
    EXPECT_EQ(group[2].number, "+380503333333");
    // Emptied so that the message below can show no refusal but that of the next call.
    refusal.clear();
    const auto rest = journal::batchRest(*journal, batch, refusal);
    // The first record has nothing left and drops out; the second brings all its parts, the third
    // its parts 2 and 3.
    ASSERT_EQ(rest.size(), 2u) << refusal;
    EXPECT_EQ(rest[0].id, ids[1]);
    EXPECT_EQ(rest[1].id, ids[2]);
    EXPECT_EQ(journal::restOf(rest[1]).size(), 2u);
    // A search finds a recipient of the send by the number.
    const auto found = journal->page("2222222", 0, 10);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].batch, batch);
}

// A record without a result is a send that runs while its lock is held,
// and an interrupted one once nothing holds it; the part that was in the
// server's hands (the first not confirmed, in send order) may have arrived.
TEST_F(JournalTest, ARecordWithoutResultWhoseLockIsFreeIsInterrupted) {
    auto journal = openJournal();
    std::unique_ptr<os::ByteLock> running;
    // With a third argument, add() hands over the record's lock, and the record counts as running
    // while that object lives. The next add() takes no lock and so leaves a record like that of a
    // sender that died.
    const auto held = journal->add(threeParts(), nullptr, &running);
    ASSERT_TRUE(held && running && running->held());
    Entry webOrder = threeParts();
    // Sent in the order 3, 1, 2. Once 3 is confirmed, the first unconfirmed part is 1, so 1
    // becomes doubtful, not 2.
    webOrder.parts = {webOrder.parts[2], webOrder.parts[0], webOrder.parts[1]};
    const auto dead = journal->add(webOrder);
    ASSERT_TRUE(dead && journal->confirm(*dead, 3));
    Entry over = threeParts();
    over.confirmed = {1, 2, 3};
    over.result = journal::kSent;
    const auto finished = journal->add(over);
    ASSERT_TRUE(finished);

    // Another connection, as the window's at its start.
    EXPECT_EQ(openJournal()->markInterrupted(), 1);
    Entry interrupted = *journal->find(*dead);
    EXPECT_EQ(interrupted.result, journal::kInterrupted);
    EXPECT_EQ(interrupted.confirmed, std::set<int>{3});
    EXPECT_EQ(interrupted.doubtful, std::set<int>{1});
    // An interrupted send may be taken up again, a running one may not.
    EXPECT_FALSE(journal::restRefusal(interrupted));
    EXPECT_EQ(journal::restRefusal(*journal->find(*held)), "Эта отправка ещё идёт");
    EXPECT_TRUE(journal->find(*held)->doubtful.empty());
    EXPECT_EQ(journal->find(*finished)->result, journal::kSent);

    // Lets the lock go, as the end of the sending process would. Nothing of this record was
    // confirmed, so its first part is the doubtful one.
    running.reset();
    EXPECT_EQ(journal->markInterrupted(), 1);
    EXPECT_EQ(journal->find(*held)->result, journal::kInterrupted);
    EXPECT_EQ(journal->find(*held)->doubtful, std::set<int>{1});
    // Marking gives a record its result, so a second pass finds nothing more to mark.
    EXPECT_EQ(journal->markInterrupted(), 0);

    // A gate's word that a part's data left unanswered; a value that is no label changes nothing.
    for (const char* value : {"x", "0", "2a", "", "3"}) {
        EXPECT_TRUE(journal->note(*finished, {gates::kDoubtNote, value, ""})) << value;
    }
    EXPECT_TRUE(journal->find(*finished)->doubtful.empty());
    // Adds to the doubt left by the interruption: part 1 stays and part 2 joins it.
    EXPECT_TRUE(journal->note(*dead, {gates::kDoubtNote, "2", ""}));
    EXPECT_EQ(journal->find(*dead)->doubtful, (std::set<int>{1, 2}));

    // Clearing leaves a running send its record, so that no other takes its id.
    const auto again = journal->add(threeParts(), nullptr, &running);
    // The finished and the two interrupted records go; the one whose lock is still held stays.
    ASSERT_TRUE(journal->clear());
    ASSERT_EQ(journal->entries().size(), 1u);
    EXPECT_EQ(journal->entries()[0].id, *again);
}

TEST_F(JournalTest, TheChangeStampMovesWithEveryWriteOfEitherConnection) {
    auto window = openJournal();
    auto command = openJournal();
    const auto before = window->changeStamp();
    ASSERT_TRUE(before);
    // Asking for the stamp must not move it, or whoever compares stamps would see a change each
    // time.
    EXPECT_EQ(window->changeStamp(), before);
    const auto id = window->add(threeParts());
    const auto own = window->changeStamp();
    EXPECT_NE(own, before);
    // A write through the other connection has to show in this one's stamp, as its own write did
    // above.
    ASSERT_TRUE(command->confirm(*id, 1));
    const auto other = window->changeStamp();
    EXPECT_NE(other, own);
    // Reading, from either side, leaves the stamp where it was.
    window->entries();
    command->entries();
    EXPECT_EQ(window->changeStamp(), other);
}

TEST_F(JournalTest, ANewerJournalIsOnlyReadAndNeverChanged) {
    {
        RawDb raw(file());
        // The number has to stay above Journal::kVersion: once that reaches 9 this file is no
        // longer a newer one, and the test needs a higher number.
        ASSERT_EQ(raw.exec("CREATE TABLE future(x); PRAGMA user_version=9;"), SQLITE_OK);
    }
    const auto before = fileio::readFile(file());
    // Opened with leave to repair, to show that an unknown version is not treated as damage.
    auto journal = openJournal(true);
    EXPECT_TRUE(journal->open());
    EXPECT_FALSE(journal->writable());
    EXPECT_NE(journal->notice().find("более новой версией"), std::string::npos);
    std::string error;
    EXPECT_FALSE(journal->add(threeParts(), &error));
    EXPECT_NE(error.find("только для чтения"), std::string::npos);
    EXPECT_FALSE(journal->removeBefore(100));
    journal.reset();
    // Compared byte for byte after closing. Even a switch to WAL mode would show here, as it is
    // written into the file's header.
    EXPECT_EQ(fileio::readFile(file()), before);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "journal.sqlite.bad"));
}

TEST_F(JournalTest, ALockedJournalFailsAfterItsTimeoutThenWritesAgain) {
    // A short wait, because the first add() below has to sit it out before it fails.
    Journal journal(file(), {.busyTimeout = std::chrono::milliseconds(50)});
    RawDb other(file());
    // BEGIN IMMEDIATE takes the write lock at once, without changing anything, and holds it until
    // the COMMIT.
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
    std::string error;
    EXPECT_FALSE(journal.add(threeParts(), &error));
    EXPECT_NE(error.find("занят другой программой"), std::string::npos) << error;
    ASSERT_EQ(other.exec("COMMIT"), SQLITE_OK);
    // A lock is a passing trouble: the same object writes again once it is gone, whereas damage
    // closes a journal to writing.
    EXPECT_TRUE(journal.add(threeParts(), &error)) << error;
    EXPECT_TRUE(journal.writable());
}

TEST_F(JournalTest, AReadOnlyJournalIsReadAndRefusesRecords) {
    // Root may write to a file whatever its permissions, so the checks below mean something only
    // under an ordinary user.
    if (rerunAsNobody()) {
        return;
    }
    // The unnamed journal is closed at the end of this statement, before the file is made
    // read-only.
    openJournal()->add(threeParts());
    std::filesystem::permissions(file(), std::filesystem::perms::owner_read);
    // Leave to repair changes nothing here: a file that cannot be written is still read, and its
    // one record is found.
    auto journal = openJournal(true);
    EXPECT_FALSE(journal->writable());
    EXPECT_NE(journal->notice().find("только для чтения"), std::string::npos);
    EXPECT_EQ(journal->entries().size(), 1u);
    std::string error;
    EXPECT_FALSE(journal->add(threeParts(), &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(JournalTest, ACorruptJournalAtStartIsSetAsideNumbered) {
    // In the second round ".bad" is already taken, so the file goes to ".bad.1" and the one kept
    // earlier is not overwritten.
    for (const char* kept : {"journal.sqlite.bad", "journal.sqlite.bad.1"}) {
        // No SQLite header at the start, so this cannot be opened as a database.
        writeFile(file(), std::string(8192, 'x'));
        // The -wal belongs to the damaged file and has to move with it under the same name; left
        // in place, it would lie beside the new journal.
        writeFile(folder.path() / "journal.sqlite-wal", "wal bytes");
        auto journal = openJournal(true);
        EXPECT_TRUE(journal->writable()) << journal->notice();
        EXPECT_NE(journal->notice().find(kept), std::string::npos) << journal->notice();
        EXPECT_TRUE(journal->add(threeParts()));
        EXPECT_EQ(fileio::readFile(folder.path() / kept), std::string(8192, 'x'));
        std::string wal = std::string(kept) + "-wal";
        EXPECT_EQ(fileio::readFile(folder.path() / wal), "wal bytes");
    }
}

TEST_F(JournalTest, ACorruptJournalAnotherProcessHoldsIsOnlyRead) {
    writeFile(file(), std::string(8192, 'x'));
    const auto before = fileio::readFile(file());
    // Has to stay open while the window opens the file: moved away now, the file would go on being
    // used by the sender under its new name.
    auto sender = openJournal();  // as the command-line sender holds it
    EXPECT_FALSE(sender->writable());
    auto window = openJournal(true);
    EXPECT_FALSE(window->writable());
    EXPECT_NE(window->notice().find("повреждён"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "journal.sqlite.bad"));
    EXPECT_EQ(fileio::readFile(file()), before);
}

TEST_F(JournalTest, CorruptionFoundLaterClosesItToWriting) {
    {
        auto journal = openJournal();
        Entry big = threeParts();
        // Forty texts of 3000 bytes make the file far longer than the 12288 bytes that the damage
        // below reaches to.
        big.text = std::string(3000, 'a');
        for (int i = 0; i < 40; ++i) {
            ASSERT_TRUE(journal->add(big));
        }
    }
    // The last connection's close has moved the records into the file itself.
    auto bytes = fileio::readFile(file());
    ASSERT_TRUE(bytes && bytes->size() > 16384);
    // Overwrites bytes 4096 to 12287 and spares the start with SQLite's header, so the file still
    // opens and the damage shows when its records are read.
    bytes->replace(4096, 8192, std::string(8192, '\x5a'));
    writeFile(file(), *bytes);

    auto journal = openJournal();
    ASSERT_TRUE(journal->writable()) << journal->notice();
    std::string error;
    // The read that meets the damage reports it and also turns this open journal read-only, so
    // that nothing more is written into a broken file.
    journal->entries(&error);
    EXPECT_NE(error.find("повреждён"), std::string::npos) << error;
    EXPECT_FALSE(journal->writable());
    EXPECT_FALSE(journal->add(threeParts(), &error));
    EXPECT_NE(error.find("только для чтения"), std::string::npos) << error;
}

// The whole file is read only after a run that did not close it: a journal
// closed cleanly leaves no -wal behind.
TEST_F(JournalTest, APageCorruptedJournalIsCheckedOnlyAfterARunThatDidNotCloseIt) {
    {
        auto journal = openJournal();
        Entry big = threeParts();
        big.text = std::string(3000, 'a');
        for (int i = 0; i < 40; ++i) {
            ASSERT_TRUE(journal->add(big));
        }
    }
    ASSERT_FALSE(std::filesystem::exists(folder.path() / "journal.sqlite-wal"));
    auto bytes = fileio::readFile(file());
    ASSERT_TRUE(bytes && bytes->size() > 16384);
    // The same damage as in the test before, past the header, where opening alone does not meet
    // it.
    bytes->replace(4096, 8192, std::string(8192, '\x5a'));
    writeFile(file(), *bytes);

    // Even with leave to repair, the damage goes unnoticed here, since no -wal tells of an unclean
    // end.
    EXPECT_TRUE(openJournal(true)->notice().empty());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "journal.sqlite.bad"));
    // An empty -wal is enough: its being there, not its content, brings on the check of the whole
    // file.
    writeFile(folder.path() / "journal.sqlite-wal", "");
    auto journal = openJournal(true);
    EXPECT_TRUE(journal->writable()) << journal->notice();
    EXPECT_NE(journal->notice().find("journal.sqlite.bad"), std::string::npos) << journal->notice();
    // The file set aside is the damaged one byte for byte, so whatever can still be read from it
    // is kept.
    EXPECT_EQ(fileio::readFile(folder.path() / "journal.sqlite.bad"), bytes);
}

TEST_F(JournalTest, RetentionRemovesOlderRecordsWithTheirParts) {
    auto journal = openJournal();
    for (std::int64_t time : {100, 200, 300}) {
        Entry entry = threeParts();
        entry.time = time;
        ASSERT_TRUE(journal->add(entry));
    }
    // The records of 100 and 200 lie before 250, the one of 300 after it.
    EXPECT_EQ(journal->removeBefore(250), 2);
    auto entries = journal->entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].time, 300);
    RawDb raw(file());
    // Three parts are left of nine, so the parts went together with their records.
    EXPECT_EQ(raw.text("SELECT count(*) FROM parts"), "3");
}

}  // namespace
