/*
 * Keeps sends, their parts and what became of them in an SQLite file, and reads them back as Entry
 * values, whole, by page or by search. Opening goes in a fixed order: the lock file, the
 * connection, a soundness check that may set a broken file aside, then the schema steps up to
 * kVersion. Later calls lean on the state this leaves: db_ is null when nothing could be opened,
 * readOnly_ bars writing, version_ must equal kVersion for records to be read, and notice_ holds
 * the reason to show. An empty result marks a send still running, and that rule steers clearing,
 * interruption marking and resending alike. Records that resend leftovers point through follows at
 * the first record, which is how read() learns what was confirmed later.
 */
#include "journal/logic/journal.h"

#include <sqlite3.h>

#include <array>
#include <charconv>
#include <limits>
#include <random>
#include <thread>

#include "common/composed.h"
#include "common/cp1251.h"
#include "common/file_io.h"
#include "common/tr_mark.h"
#include "journal/logic/search_fold.h"

namespace journal {
namespace {

// Each step takes the schema one version up; the journal's version is the
// number of steps it has had.
constexpr std::array<const char*, Journal::kVersion> kSteps = {
    "CREATE TABLE sends(id INTEGER PRIMARY KEY, time_utc INTEGER NOT NULL, number TEXT NOT NULL,"
    " name TEXT NOT NULL, gate TEXT NOT NULL, operator TEXT NOT NULL, subject TEXT NOT NULL,"
    " text TEXT NOT NULL, result TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE parts(send_id INTEGER NOT NULL REFERENCES sends(id) ON DELETE CASCADE,"
    " position INTEGER NOT NULL, label INTEGER NOT NULL, text BLOB NOT NULL,"
    " subject BLOB NOT NULL, confirmed INTEGER NOT NULL DEFAULT 0,"
    " PRIMARY KEY(send_id, position)) WITHOUT ROWID;",
    "ALTER TABLE sends ADD COLUMN message_id TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE sends ADD COLUMN delivery_state TEXT NOT NULL DEFAULT '';"
    "CREATE INDEX sends_time ON sends(time_utc);",
    "ALTER TABLE sends ADD COLUMN follows INTEGER NOT NULL DEFAULT 0;"
    "CREATE VIRTUAL TABLE sends_search USING fts5(folded, tokenize='trigram');"
    "INSERT INTO sends_search(rowid, folded)"
    " SELECT id, journal_fold(number || ' ' || name || ' ' || text) FROM sends;"
    // Filled at once, the index is merged up now, not by the next sends.
    "INSERT INTO sends_search(sends_search) VALUES('optimize');"
    "CREATE INDEX sends_follows ON sends(follows);"
    "CREATE TRIGGER sends_search_gone AFTER DELETE ON sends"
    " BEGIN DELETE FROM sends_search WHERE rowid = old.id; END;",
    "ALTER TABLE parts ADD COLUMN doubtful INTEGER NOT NULL DEFAULT 0;"
    // The records without a result, looked through at every start.
    "CREATE INDEX sends_running ON sends(id) WHERE result = '';",
    "ALTER TABLE sends ADD COLUMN delivery_error TEXT NOT NULL DEFAULT '';",
    // 1 while the gate still follows what became of the message; the records
    // asked for again at start-up are read through the index alone.
    "ALTER TABLE sends ADD COLUMN follow_up INTEGER NOT NULL DEFAULT 0;"
    "UPDATE sends SET follow_up = 1 WHERE gate = 'phone' AND message_id != ''"
    " AND delivery_state NOT IN ('Delivered', 'Failed', 'Cancelled', 'Cancelling');"
    "CREATE INDEX sends_follow_up ON sends(time_utc) WHERE follow_up = 1;",
    // The parts were kept in Windows-1251, as every gate sent them then.
    "UPDATE parts SET text = journal_from_cp1251(text), subject = journal_from_cp1251(subject);",
    "ALTER TABLE sends ADD COLUMN batch INTEGER NOT NULL DEFAULT 0;"
    "CREATE INDEX sends_batch ON sends(batch) WHERE batch != 0;",
};

// read() takes these columns by position, 0 for id to 13 for batch, so a column added or moved
// here must be moved there too. The trailing space lets a WHERE or ORDER BY be appended directly.
constexpr const char* kColumns =
    "SELECT id, time_utc, number, name, gate, operator, subject, text, result, message_id,"
    " delivery_state, follows, delivery_error, batch FROM sends ";

// Trigrams need three characters; a shorter search reads the folded texts through.
constexpr std::size_t kShortestIndexed = 3;

// Counts characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are skipped. "да" is four
// bytes but two characters, so it is not indexed, while "дом" is.
bool indexed(const std::string& search) {
    std::size_t characters = 0;
    for (char c : search) {
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return characters >= kShortestIndexed;
}

}  // namespace

// Judged on the folded text, as page() does, since folding may change the length. An empty search
// is not short: it lists everything.
bool shortSearch(const std::string& search) {
    const std::string needle = folded(search);
    return !needle.empty() && !indexed(needle);
}

namespace {

// Must join the same fields in the same order, with the same spaces, as the migration step that
// first fills sends_search; otherwise records added later would be found differently from those
// migrated.
std::string searchText(const Entry& entry) {
    return folded(entry.number + " " + entry.name + " " + entry.text);
}

// The search as one FTS5 phrase: its own quotes doubled.
std::string phrase(const std::string& text) {
    // For example a"b becomes "a""b". Inside the quotes FTS5 reads words such as OR or a star as
    // plain text, not as query syntax.
    std::string out = "\"";
    for (char c : text) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    return out + "\"";
}

void foldFunction(sqlite3_context* context, int, sqlite3_value** values) {
    // The text is asked for before its byte count, because the first call may convert the value to
    // UTF-8 and the count must be of the converted form. NULL folds as an empty string.
    const auto* text = sqlite3_value_text(values[0]);
    const std::string out =
        folded(text ? std::string_view(reinterpret_cast<const char*>(text),
                                       static_cast<std::size_t>(sqlite3_value_bytes(values[0])))
                    : std::string_view());
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since out is gone when this function returns.
    sqlite3_result_text(context, out.data(), static_cast<int>(out.size()), SQLITE_TRANSIENT);
}

// Takes and returns a blob because the text and subject of parts are blob columns. An empty blob
// arrives as a null pointer and goes back as a zero-length blob, not NULL, which the NOT NULL
// columns would refuse.
void fromCp1251Function(sqlite3_context* context, int, sqlite3_value** values) {
    const auto* bytes = static_cast<const char*>(sqlite3_value_blob(values[0]));
    const std::string out = cp1251::toUtf8(
        bytes ? std::string_view(bytes, static_cast<std::size_t>(sqlite3_value_bytes(values[0])))
              : std::string_view());
    sqlite3_result_blob(context, out.data(), static_cast<int>(out.size()), SQLITE_TRANSIENT);
}

// The low byte is the primary code; extended codes carry detail above it. SQLITE_CORRUPT_VTAB,
// 267, masks to 11, which is SQLITE_CORRUPT.
bool corrupt(int code) {
    code &= 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// Texts are only marked for translation here and returned untranslated. A code without a text of
// its own falls back to SQLite's English wording.
std::string reasonOf(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return PARLINO_TR_NOOP("Messages", "журнал занят другой программой");
        case SQLITE_FULL:
            return PARLINO_TR_NOOP("Messages", "на диске нет места");
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
        case SQLITE_AUTH:
            return PARLINO_TR_NOOP("Messages", "нет права записи");
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return PARLINO_TR_NOOP("Messages", "файл повреждён");
        case SQLITE_IOERR:
            return PARLINO_TR_NOOP("Messages", "ошибка ввода-вывода");
        default:
            return sqlite3_errstr(code);
    }
}

// Serves text and blob columns alike and keeps embedded zero bytes, as the length comes from
// SQLite. The copy is needed because the pointer dies at the next step or reset; NULL and empty
// values both give an empty string.
std::string column(sqlite3_stmt* statement, int index) {
    const auto* bytes = sqlite3_column_blob(statement, index);
    const int size = sqlite3_column_bytes(statement, index);
    return bytes ? std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(size))
                 : std::string();
}

}  // namespace

// A prepared statement, finalised with its scope.
class Journal::Statement {
public:
    // A failed prepare is not reported here: the code is kept, the binds do not overwrite it, and
    // step() returns it. That is why callers can prepare, bind and run in one chain and check
    // once.
    Statement(sqlite3* db, const char* sql) {
        code_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr);
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, std::int64_t value) {
        keep(sqlite3_bind_int64(statement_, index, value));
        return *this;
    }
    // SQLITE_STATIC means no copy is made, so the string must live until the statement has run. A
    // temporary is fine only when run() is in the same full expression. An empty string is bound
    // as '' and not as NULL, since data() is not null.
    Statement& bind(int index, const std::string& text) {
        keep(sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                               SQLITE_STATIC));
        return *this;
    }
    Statement& bindBlob(int index, const std::string& bytes) {
        keep(sqlite3_bind_blob(statement_, index, bytes.data(), static_cast<int>(bytes.size()),
                               SQLITE_STATIC));
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or the first error met.
    int step() {
        // After SQLITE_DONE or an error the kept code is returned without touching the statement
        // again, so a finished statement does not start over until reset().
        if (code_ == SQLITE_OK || code_ == SQLITE_ROW) {
            code_ = sqlite3_step(statement_);
        }
        return code_;
    }
    // step() for a statement that returns no row; SQLITE_DONE becomes SQLITE_OK.
    int run() {
        const int code = step();
        return code == SQLITE_DONE ? SQLITE_OK : code;
    }
    // A statement that failed to prepare (an interrupted one too) keeps its error.
    void reset() {
        if (!statement_) {
            return;
        }
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
        code_ = SQLITE_OK;
    }
    sqlite3_stmt* get() const { return statement_; }

private:
    // The first error wins: later binds that succeed must not hide an earlier failure.
    void keep(int code) {
        if (code_ == SQLITE_OK) {
            code_ = code;
        }
    }

    sqlite3_stmt* statement_ = nullptr;
    int code_ = SQLITE_OK;
};

// Gives up early when no connection can be had, leaving db_ null and the reason in notice_; the
// object stays usable and its methods then refuse or return nothing.
Journal::Journal(std::filesystem::path file, const Options& options)
    : file_(std::move(file)), options_(options) {
    // True only for a window that may repair and found no other process holding the lock.
    const bool alone = takeLock();
    // SQLite gives its -wal and -shm files the journal's own mode.
    os::keepPrivate(file_);
    if (!connect(false)) {
        return;
    }
    // Only the sole copy checks, and reads the whole file only when the last
    // run left its -wal behind (the last connection's close folds it in and
    // deletes it): a journal closed cleanly is judged by its header alone,
    // and corruption found later closes it to writing.
    if (options_.mayRepair && alone) {
        // A check that could not run gives no value and leaves the file in place; only a definite
        // "not sound" sets it aside.
        if (auto sound = isSound(leftUnclosed()); sound && !*sound) {
            // The second connect opens the fresh empty file, whose version 0 makes prepareSchema()
            // run every step.
            if (!setAside() || !connect(false)) {
                return;
            }
        }
    }
    // Lets other processes waiting in takeLock() go on. The schema work needs no sole hold, as
    // migrate() takes SQLite's own write lock.
    if (alone) {
        lock_->shared();
    }
    prepareSchema();
}

Journal::~Journal() {
    disconnect();
}

// Every process that has the journal open holds its lock shared; a window
// that may repair it asks for it alone first.
bool Journal::takeLock() {
    // Returns true only when the lock is held alone. A lock file that cannot be opened counts as
    // not alone, so no repair is tried, though the journal is still opened.
    lock_ = std::make_unique<os::FileLock>(lockFile());
    if (!lock_->opened()) {
        return false;
    }
    if (options_.mayRepair && lock_->tryAlone()) {
        return true;
    }
    // A repairing window holds it only for its check.
    const auto until = std::chrono::steady_clock::now() + options_.busyTimeout;
    // Tries at least once, then every 10 ms until the busy timeout is over. Whether the shared
    // lock came or not, the answer is false: this process does not check or repair the file.
    while (!lock_->tryShared() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// The same file serves two purposes: the lock on the whole journal, and one byte lock per running
// send, keyed by the record's id.
std::filesystem::path Journal::lockFile() const {
    std::filesystem::path lock = file_;
    lock += ".lock";
    return lock;
}

// Opens without the create flag, so a missing file is an error and not a new journal. NOMUTEX
// leaves out SQLite's own locking of the connection, so only one thread at a time may work with
// it.
bool Journal::connect(bool readOnly) {
    disconnect();
    const int flags =
        (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    int code = sqlite3_open_v2(file_.c_str(), &db_, flags, nullptr);
    // A file that cannot be opened for writing may still be readable, so it is tried once more
    // read-only. SQLite usually hands out a handle even when opening fails, so the first one is
    // closed before db_ is reused.
    if (code != SQLITE_OK && !readOnly) {
        sqlite3_close(db_);
        db_ = nullptr;
        code = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                               nullptr);
    }
    if (code != SQLITE_OK) {
        notice_ = composed::fill(composed::kJournalNotOpened, {file_.string(), reasonOf(code)});
        disconnect();
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, static_cast<int>(options_.busyTimeout.count()));
    // The migration fills the search index with it.
    sqlite3_create_function(db_, "journal_fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                            foldFunction, nullptr, nullptr);
    sqlite3_create_function(db_, "journal_from_cp1251", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                            nullptr, fromCp1251Function, nullptr, nullptr);
    // SQLite may quietly open a write-protected file read-only even when asked for both, so the
    // connection itself is asked.
    readOnly_ = readOnly || sqlite3_db_readonly(db_, "main") == 1;
    return true;
}

void Journal::disconnect() {
    sqlite3_close(db_);
    db_ = nullptr;
}

// Meaningful only before this connection's first statement, as reading a WAL journal creates the
// file anew. An error while looking counts as no file, which leads to the lighter check.
bool Journal::leftUnclosed() const {
    std::filesystem::path wal = file_;
    wal += "-wal";
    std::error_code ec;
    return std::filesystem::exists(wal, ec);
}

// Nothing when the check itself could not run. The quick check reads every
// page; the header's version is read by any first statement.
std::optional<bool> Journal::isSound(bool thorough) {
    Statement check(db_, thorough ? "PRAGMA quick_check" : "PRAGMA user_version");
    const int code = check.step();
    if (code == SQLITE_ROW) {
        // quick_check reports its findings as rows, so a damaged file can still give SQLITE_ROW;
        // only the text "ok" means sound. For the header check a row of any value is enough.
        return !thorough || column(check.get(), 0) == "ok";
    }
    if (corrupt(code)) {
        return false;
    }
    return std::nullopt;
}

// The file and its -wal and -shm move together, so that the copy opens as it was.
bool Journal::setAside() {
    // Closing would otherwise fold the -wal into the file and delete it.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    disconnect();
    std::string error;
    // On failure the connection stays closed and the constructor stops there, so a file known to
    // be broken is not written to.
    auto kept = fileio::moveAside(file_, &error);
    if (!kept) {
        notice_ = composed::fill(composed::kJournalNotSetAside, {file_.string(), error});
        return false;
    }
    // SQLite finds these files by name, so they take the new name of the journal plus their
    // suffix. Either may be absent, so a failed rename is ignored.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path from = file_, to = *kept;
        from += suffix;
        to += suffix;
        std::error_code ignored;
        std::filesystem::rename(from, to, ignored);
    }
    // connect() does not create files, so an empty one must stand here before it is called again.
    os::createPrivate(file_);
    notice_ = composed::fill(composed::kJournalSetAside, {file_.string(), kept->string()});
    return true;
}

// Settles what the journal may be used for and leaves it in version_, readOnly_ and notice_. A
// newer version is looked for before anything that could write.
bool Journal::prepareSchema() {
    Statement read(db_, "PRAGMA user_version");
    int code = read.step();
    if (code != SQLITE_ROW) {
        if (corrupt(code)) {
            // The connection is kept but closed to writing, unlike other errors, which drop it.
            readOnly_ = true;
            notice_ = composed::fill(composed::kJournalCorrupt, {file_.string()});
        } else {
            notice_ = composed::fill(composed::kJournalNotOpened, {file_.string(), reasonOf(code)});
            disconnect();
        }
        return false;
    }
    version_ = sqlite3_column_int(read.get(), 0);
    read.reset();
    if (version_ > kVersion) {
        // Never changed, not even its journal mode.
        connect(true);
        notice_ = composed::fill(composed::kJournalNewer, {file_.string()});
        return false;
    }
    // A read-only journal can be shown if its schema is current; an older one cannot be migrated,
    // and the reading methods return nothing for it.
    if (readOnly_) {
        notice_ = composed::fill(composed::kJournalNoWriteRight, {file_.string()});
        return version_ == kVersion;
    }
    std::string error;
    if (!execute("PRAGMA journal_mode=WAL", &error) || !execute("PRAGMA foreign_keys=ON", &error) ||
        (version_ < kVersion && !migrate(&error))) {
        readOnly_ = true;
        notice_ = error;
        return false;
    }
    return true;
}

// All missing steps and the new version number go in one transaction, so a failure half way leaves
// the old schema and the old number. BEGIN IMMEDIATE takes the write lock at once, so two
// processes cannot both migrate.
bool Journal::migrate(std::string* error) {
    if (!execute("BEGIN IMMEDIATE", error)) {
        return false;
    }
    // Another process may have migrated it meanwhile.
    Statement read(db_, "PRAGMA user_version");
    int code = read.step();
    // A failed read gives a version past the last, which keeps the loop below from running any
    // step.
    int from = code == SQLITE_ROW ? sqlite3_column_int(read.get(), 0) : kVersion + 1;
    read.reset();
    bool ok = code == SQLITE_ROW && from <= kVersion;
    // The version is the index of the next step. A journal at version 6 starts with kSteps[6],
    // which converts the parts from Windows-1251; repeating that step on converted text would
    // garble it. One already at kVersion runs none.
    for (int step = from; ok && step < kVersion; ++step) {
        ok = execute(kSteps[static_cast<std::size_t>(step)], error);
    }
    const std::string setVersion = "PRAGMA user_version=" + std::to_string(kVersion);
    if (ok && execute(setVersion.c_str(), error) && execute("COMMIT", error)) {
        version_ = kVersion;
        return true;
    }
    // execute() has filled in the error for its own failures; only a failed version read and a
    // newer version still need their reason.
    if (code != SQLITE_ROW) {
        failure(code, error);
    } else if (from > kVersion && error) {
        *error = composed::fill(composed::kJournalNewer, {file_.string()});
    }
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

// Runs several statements separated by semicolons and stops at the first that fails, so callers
// that need all or nothing wrap it in a transaction.
bool Journal::execute(const char* sql, std::string* error) {
    const int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    return code == SQLITE_OK || failure(code, error);
}

// Asked before each write. Without a connection the reason is the notice left by opening; with
// one, it is that the journal is read-only.
bool Journal::writing(std::string* error) const {
    if (writable()) {
        return true;
    }
    if (error) {
        *error = db_ ? composed::fill(composed::kJournalReadOnly, {file_.string()}) : notice_;
    }
    return false;
}

// Always false: the reason goes to error, and corruption closes the journal
// to writing.
bool Journal::failure(int code, std::string* error) const {
    // Reading methods report through here as well, so corruption met while listing also stops
    // later writes. Once the journal is read-only, further errors get the general text with their
    // reason.
    if (corrupt(code) && !readOnly_) {
        readOnly_ = true;
        if (error) {
            *error = composed::fill(composed::kJournalCorrupt, {file_.string()});
        }
        return false;
    }
    if (error) {
        *error = composed::fill(composed::kJournalNotWritten, {file_.string(), reasonOf(code)});
    }
    return false;
}

// Always true for SQLITE_OK, counting the write.
bool Journal::changed(int code, std::string* error) {
    if (code != SQLITE_OK) {
        return failure(code, error);
    }
    // changeStamp() needs this count, since SQLite does not report a connection's own commits to
    // itself.
    ++writes_;
    return true;
}

// Writes the record, its search row and its parts in one transaction, so none is seen without the
// others. Returns the new id, or nothing after a rollback.
std::optional<std::int64_t> Journal::add(const Entry& entry, std::string* error,
                                         std::unique_ptr<os::ByteLock>* running) {
    if (!writing(error) || !execute("BEGIN IMMEDIATE", error)) {
        return std::nullopt;
    }
    Statement send(db_,
                   "INSERT INTO sends(time_utc, number, name, gate, operator, subject, text, "
                   "result, message_id, delivery_state, follows, delivery_error, batch) "
                   "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?)");
    send.bind(1, entry.time)
        .bind(2, entry.number)
        .bind(3, entry.name)
        .bind(4, entry.gate)
        .bind(5, entry.operatorDomain)
        .bind(6, entry.subject)
        .bind(7, entry.text)
        .bind(8, entry.result)
        .bind(9, entry.messageId)
        .bind(10, entry.deliveryState)
        .bind(11, entry.follows)
        .bind(12, entry.deliveryError)
        .bind(13, entry.batch);
    int code = send.run();
    // Read before the next insert, because inserting into the search table changes the last rowid
    // too. After a failed insert the value is stale, but then nothing below uses it.
    const std::int64_t id = sqlite3_last_insert_rowid(db_);
    // The search row shares the record's id as rowid; both pageQuery() and the delete trigger find
    // it that way.
    Statement search(db_, "INSERT INTO sends_search(rowid, folded) VALUES(?,?)");
    if (code == SQLITE_OK) {
        code = search.bind(1, id).bind(2, searchText(entry)).run();
    }
    Statement part(db_,
                   "INSERT INTO parts(send_id, position, label, text, subject, confirmed, "
                   "doubtful) VALUES(?,?,?,?,?,?,?)");
    // position is the index and keeps the order of the parts, while label is the part's own
    // number, by which confirmations are matched later.
    for (std::size_t i = 0; code == SQLITE_OK && i < entry.parts.size(); ++i) {
        const gates::Part& p = entry.parts[i];
        part.bind(1, id)
            .bind(2, static_cast<std::int64_t>(i))
            .bind(3, p.label)
            .bindBlob(4, p.text)
            .bindBlob(5, p.subject)
            .bind(6, entry.confirmed.count(p.label) ? 1 : 0)
            .bind(7, entry.doubtful.count(p.label) ? 1 : 0);
        code = part.run();
        // Clears the bindings and the kept code for the next part, which is why run()'s answer is
        // saved in code first.
        part.reset();
    }
    // Held before the record is seen: a send never looks interrupted.
    if (code == SQLITE_OK && running) {
        *running = std::make_unique<os::ByteLock>(lockFile(), id);
    }
    if (code == SQLITE_OK && execute("COMMIT", error)) {
        ++writes_;
        return id;
    }
    // A failed COMMIT leaves code at SQLITE_OK and has already been told by execute(), so its
    // reason is not overwritten here.
    if (code != SQLITE_OK) {
        failure(code, error);
    }
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    // After the rollback no record has this id, so its byte must not stay locked as if a send were
    // running.
    if (running) {
        running->reset();
    }
    return std::nullopt;
}

// Matched by label, not position. An id or label that is not there changes no row and still counts
// as success.
bool Journal::confirm(std::int64_t id, int label, std::string* error) {
    if (!writing(error)) {
        return false;
    }
    Statement update(db_, "UPDATE parts SET confirmed = 1 WHERE send_id = ? AND label = ?");
    return changed(update.bind(1, id).bind(2, label).run(), error);
}

// The result should not be empty: an empty one means the send is still running to clear(),
// markInterrupted() and restOf().
bool Journal::finish(std::int64_t id, const std::string& result, std::string* error) {
    if (!writing(error)) {
        return false;
    }
    Statement update(db_, "UPDATE sends SET result = ? WHERE id = ?");
    return changed(update.bind(1, result).bind(2, id).run(), error);
}

// Three kinds of note are kept: a doubtful part, a delivery state and a message id. Other kinds
// are no failure and return true, even when the journal cannot be written.
bool Journal::note(std::int64_t id, const gates::SendNote& note, std::string* error) {
    if (note.kind == gates::kDoubtNote) {
        int label = 0;
        const char* end = note.value.data() + note.value.size();
        // The whole value must be a positive number. "3" is taken; "3a" stops before the end, and
        // "", "0" and "-1" leave the label at zero or below. A number too large for int leaves
        // label at 0, so it is ignored as well.
        if (std::from_chars(note.value.data(), end, label).ptr != end || label <= 0) {
            return true;
        }
        if (!writing(error)) {
            return false;
        }
        Statement update(db_, "UPDATE parts SET doubtful = 1 WHERE send_id = ? AND label = ?");
        return changed(update.bind(1, id).bind(2, label).run(), error);
    }
    if (note.kind == kDeliveryNote) {
        if (!writing(error)) {
            return false;
        }
        // The gate's last word on a state ends the message's follow-up.
        Statement update(db_, note.last ? "UPDATE sends SET delivery_state = ?, delivery_error = ?,"
                                          " follow_up = 0 WHERE id = ?"
                                        : "UPDATE sends SET delivery_state = ?, delivery_error = ?"
                                          " WHERE id = ?");
        return changed(update.bind(1, note.value).bind(2, note.detail).bind(3, id).run(), error);
    }
    if (note.kind != kMessageIdNote) {
        return true;
    }
    if (!writing(error)) {
        return false;
    }
    // A message id opens its follow-up.
    Statement update(db_, "UPDATE sends SET message_id = ?, follow_up = 1 WHERE id = ?");
    return changed(update.bind(1, note.value).bind(2, id).run(), error);
}

// Removes records strictly older than time; one sent exactly then stays. Parts go by the foreign
// key and search rows by the trigger.
std::optional<int> Journal::removeBefore(std::int64_t time, std::string* error) {
    if (!writing(error)) {
        return std::nullopt;
    }
    Statement remove(db_, "DELETE FROM sends WHERE time_utc < ?");
    if (!changed(remove.bind(1, time).run(), error)) {
        return std::nullopt;
    }
    // Counts only the sends deleted directly, not the parts and search rows that went with them.
    return sqlite3_changes(db_);
}

bool Journal::remove(std::int64_t id, std::string* error) {
    if (!writing(error)) {
        return false;
    }
    Statement remove(db_, "DELETE FROM sends WHERE id = ?");
    return changed(remove.bind(1, id).run(), error);
}

// SQLite gives a new record the highest id plus one here, as the column is not AUTOINCREMENT. Were
// running record 57 deleted as the highest, the next send could get 57 as well.
bool Journal::clear(std::string* error) {
    if (!writing(error)) {
        return false;
    }
    // A send still running keeps its record: its id never goes to another
    // record while the send writes there.
    Statement remove(db_, "DELETE FROM sends WHERE result != ''");
    return changed(remove.run(), error);
}

// Works in two passes: the ids are collected first and the read is finished, then each record is
// marked in a transaction of its own. Returns how many this call marked.
std::optional<int> Journal::markInterrupted(std::string* error) {
    if (!writing(error) || version_ != kVersion) {
        return std::nullopt;
    }
    std::vector<std::int64_t> free;
    {
        Statement running(db_, "SELECT id FROM sends WHERE result = '' ORDER BY id");
        int code;
        while ((code = running.step()) == SQLITE_ROW) {
            const std::int64_t id = sqlite3_column_int64(running.get(), 0);
            // A running send holds the byte of its id, taken in add() before the commit. A free
            // byte with an empty result means that the send is no longer being run.
            if (os::byteFree(lockFile(), id)) {
                free.push_back(id);
            }
        }
        if (code != SQLITE_DONE) {
            failure(code, error);
            return std::nullopt;
        }
    }
    int marked = 0;
    for (std::int64_t id : free) {
        if (!execute("BEGIN IMMEDIATE", error)) {
            return std::nullopt;
        }
        // A send that ended since it was read keeps its own result.
        Statement result(db_, "UPDATE sends SET result = ? WHERE id = ? AND result = ''");
        int code = result.bind(1, std::string(kInterrupted)).bind(2, id).run();
        // No changed row means the record was ended or removed after the first pass; its parts are
        // then left alone and the empty transaction is just committed.
        const bool ended = code == SQLITE_OK && sqlite3_changes(db_) == 1;
        // The first part not confirmed may have gone out without its answer being recorded. With
        // positions 0 and 1 of four confirmed, position 2 becomes doubtful and 3 does not. With
        // all confirmed, min() is NULL and no row matches.
        Statement doubt(db_,
                        "UPDATE parts SET doubtful = 1 WHERE send_id = ?1 AND position = (SELECT "
                        "min(position) FROM parts WHERE send_id = ?1 AND confirmed = 0)");
        if (ended) {
            code = doubt.bind(1, id).run();
        }
        // Records marked in earlier rounds stay marked when a later one fails, although the call
        // then returns nothing.
        if (code != SQLITE_OK || !execute("COMMIT", error)) {
            if (code != SQLITE_OK) {
                failure(code, error);
            }
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return std::nullopt;
        }
        if (ended) {
            ++writes_;
            ++marked;
        }
    }
    return marked;
}

// data_version changes when another connection commits but not for this one's own writes, so
// writes_ is added. With data_version 4 and two own writes the stamp is 6, and a third makes it 7.
// It is good only for comparing with an earlier stamp of the same Journal.
std::optional<std::int64_t> Journal::changeStamp() const {
    if (!db_) {
        return std::nullopt;
    }
    Statement version(db_, "PRAGMA data_version");
    if (version.step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return sqlite3_column_int64(version.get(), 0) + writes_;
}

// The version is checked here, as in the other reading methods, because kColumns names columns
// that an older schema lacks.
std::vector<Entry> Journal::entries(std::string* error) const {
    if (!db_ || version_ != kVersion) {
        return {};
    }
    Statement sends(db_, (std::string(kColumns) + "ORDER BY id").c_str());
    return read(sends, error);
}

std::vector<Entry> Journal::openFollowUps(std::int64_t since, std::string* error) const {
    if (!db_ || version_ != kVersion) {
        return {};
    }
    // INDEXED BY makes the statement fail rather than scan the table if the index cannot serve.
    // That index covers only follow_up = 1, so this condition has to stay in the WHERE written
    // out, not bound.
    Statement sends(db_, (std::string(kColumns) +
                          "INDEXED BY sends_follow_up WHERE follow_up = 1 AND time_utc >= ? "
                          "ORDER BY id DESC")
                             .c_str());
    sends.bind(1, since);
    return read(sends, error);
}

// Parts confirmed neither in this record nor in a later one of the same chain, in their order. Of
// labels 1 to 4 with 1 confirmed here and 2 later, 3 and 4 are left. Doubtful parts are included,
// and a running send has no rest yet.
std::vector<gates::Part> restOf(const Entry& entry) {
    std::vector<gates::Part> rest;
    if (entry.result.empty()) {
        return rest;
    }
    for (const gates::Part& part : entry.parts) {
        if (!entry.confirmed.count(part.label) && !entry.confirmedLater.count(part.label)) {
            rest.push_back(part);
        }
    }
    return rest;
}

// Nothing returned means the rest may be sent. The order matters: restOf() is empty for a running
// send too, so without the first check it would be told as fully confirmed. A later record blocks
// a resend even when its own parts are not confirmed, so the same parts are not sent from two
// records.
std::optional<std::string> restRefusal(const Entry& entry) {
    if (entry.result.empty()) {
        return PARLINO_TR_NOOP("Messages", "Эта отправка ещё идёт");
    }
    if (entry.restSentBy != 0) {
        return PARLINO_TR_NOOP("Messages",
                               "Оставшиеся части этой отправки уже отправлены или отправляются: "
                               "они в более поздней записи журнала");
    }
    if (restOf(entry).empty()) {
        return PARLINO_TR_NOOP("Messages", "Все части этой отправки подтверждены сервером");
    }
    return std::nullopt;
}

// Reads the record afresh by id, so the decision rests on the journal as it is now and not on a
// list shown earlier. An empty error with no record means it was deleted.
std::optional<Entry> restRecord(const Journal& journal, std::int64_t id, std::string& refusal) {
    std::string error;
    std::optional<Entry> entry = journal.find(id, &error);
    if (!entry) {
        refusal = error.empty()
                      ? std::string(PARLINO_TR_NOOP("Messages", "Этой записи больше нет в журнале"))
                      : error;
        return std::nullopt;
    }
    if (auto why = restRefusal(*entry)) {
        refusal = *why;
        return std::nullopt;
    }
    return entry;
}

// Starts at 1 because batch 0 means a record that belongs to no batch.
std::int64_t newBatch() {
    std::random_device random;
    std::uniform_int_distribution<std::int64_t> any(1, std::numeric_limits<std::int64_t>::max());
    return any(random);
}

// Returns the records whose rest can still be sent. One running record holds back the whole batch;
// otherwise those with nothing to send are dropped, and refusal is set only when none is left.
std::vector<Entry> batchRest(const Journal& journal, std::int64_t batch, std::string& refusal) {
    std::string error;
    std::vector<Entry> records = journal.batch(batch, &error);
    if (records.empty()) {
        refusal = error.empty()
                      ? std::string(PARLINO_TR_NOOP("Messages", "Этой записи больше нет в журнале"))
                      : error;
        return {};
    }
    for (const Entry& entry : records) {
        if (entry.result.empty()) {
            refusal = PARLINO_TR_NOOP("Messages", "Эта отправка ещё идёт");
            return {};
        }
    }
    // A recipient that got it all says least of why nothing is left.
    std::optional<std::string> told;
    std::erase_if(records, [&](const Entry& entry) {
        auto why = restRefusal(entry);
        // The reason kept is the first met, unless a record's rest was already resent: that one
        // replaces it. With one recipient fully confirmed and another resent, the user is told of
        // the resending.
        if (why && (!told || entry.restSentBy != 0)) {
            told = why;
        }
        return why.has_value();
    });
    if (records.empty()) {
        // told is set here: the list was not empty before, and each record dropped left a reason.
        refusal = *told;
    }
    return records;
}

// Expects the search already folded. The placeholders stand in the order before, search (only when
// not empty), limit, and page() binds them in that order.
std::string pageQuery(const std::string& search) {
    std::string sql = std::string(kColumns) + "WHERE id < ?";
    if (!search.empty()) {
        sql += indexed(search)
                   ? " AND id IN (SELECT rowid FROM sends_search WHERE sends_search MATCH ?)"
                   // Newest first, each record's folded text looked up by its id, so
                   // that the limit ends the reading, not the whole table's scan.
                   : " AND EXISTS (SELECT 1 FROM sends_search WHERE sends_search.rowid = sends.id"
                     " AND instr(folded, ?) > 0)";
    }
    return sql + " ORDER BY id DESC LIMIT ?";
}

// Pages by id and not by offset, so records added meanwhile do not shift the next page. With ids 1
// to 500 and a limit of 200, before = 0 gives 500 to 301, and before = 301 then gives 300 to 101.
std::vector<Entry> Journal::page(const std::string& search, std::int64_t before, int limit,
                                 std::string* error) const {
    if (!db_ || version_ != kVersion) {
        return {};
    }
    const std::string needle = folded(search);
    const std::string sql = pageQuery(needle);
    // Bound as they stand: they must outlive the statement.
    const std::string matched = indexed(needle) ? phrase(needle) : needle;
    Statement sends(db_, sql.c_str());
    int index = 1;
    sends.bind(index++, before > 0 ? before : std::numeric_limits<std::int64_t>::max());
    if (!needle.empty()) {
        // MATCH gets the quoted phrase and instr() the bare folded text; matched was chosen by the
        // same indexed() test that pageQuery() uses, so the two agree.
        sends.bind(index++, matched);
    }
    sends.bind(index, static_cast<std::int64_t>(limit));
    return read(sends, error);
}

// May be called from another thread while a query runs; that query then ends with
// SQLITE_INTERRUPT, which read() reports as an error. The Journal must not be destroyed during the
// call.
void Journal::interrupt() const {
    if (db_) {
        sqlite3_interrupt(db_);
    }
}

// Goes through read() so that the later confirmations are filled in as well. No record and a
// failed read both give nothing; only error tells them apart.
std::optional<Entry> Journal::find(std::int64_t id, std::string* error) const {
    if (!db_ || version_ != kVersion) {
        return std::nullopt;
    }
    Statement sends(db_, (std::string(kColumns) + "WHERE id = ?").c_str());
    sends.bind(1, id);
    std::vector<Entry> found = read(sends, error);
    if (found.empty()) {
        return std::nullopt;
    }
    return std::move(found.front());
}

// Batch 0 is refused because ordinary records all carry it and would come back as one batch.
std::vector<Entry> Journal::batch(std::int64_t batch, std::string* error) const {
    if (!db_ || version_ != kVersion || batch == 0) {
        return {};
    }
    Statement sends(db_, (std::string(kColumns) + "WHERE batch = ? ORDER BY id").c_str());
    sends.bind(1, batch);
    return read(sends, error);
}

std::int64_t Journal::batchSize(std::int64_t batch) const {
    if (!db_ || version_ != kVersion || batch == 0) {
        return 0;
    }
    Statement count(db_, "SELECT count(*) FROM sends WHERE batch = ?");
    count.bind(1, batch);
    return count.step() == SQLITE_ROW ? sqlite3_column_int64(count.get(), 0) : 0;
}

// Builds an Entry from each row of sends, which must select kColumns. The three helper statements
// are prepared once and reset for each record; code carries the outcome of whichever step ran
// last.
std::vector<Entry> Journal::read(Statement& sends, std::string* error) const {
    std::vector<Entry> out;
    Statement parts(db_,
                    "SELECT label, text, subject, confirmed, doubtful FROM parts WHERE "
                    "send_id = ? ORDER BY position");
    // Follow-up records all name the first record. If 12 and 15 follow 10, then reading 12 looks
    // for records that follow 10 with an id above 12 and finds 15, while reading 10 finds both.
    Statement later(db_,
                    "SELECT DISTINCT label FROM parts JOIN sends ON sends.id = parts.send_id "
                    "WHERE sends.follows = ? AND sends.id > ? AND parts.confirmed = 1");
    // An aggregate returns a row even when nothing matches, and ifnull turns that into 0, which
    // restRefusal() takes as no later record.
    Statement newest(db_, "SELECT ifnull(max(id), 0) FROM sends WHERE follows = ? AND id > ?");
    int code;
    while ((code = sends.step()) == SQLITE_ROW) {
        sqlite3_stmt* row = sends.get();
        Entry entry;
        entry.id = sqlite3_column_int64(row, 0);
        entry.time = sqlite3_column_int64(row, 1);
        entry.number = column(row, 2);
        entry.name = column(row, 3);
        entry.gate = column(row, 4);
        entry.operatorDomain = column(row, 5);
        entry.subject = column(row, 6);
        entry.text = column(row, 7);
        entry.result = column(row, 8);
        entry.messageId = column(row, 9);
        entry.deliveryState = column(row, 10);
        entry.follows = sqlite3_column_int64(row, 11);
        entry.deliveryError = column(row, 12);
        entry.batch = sqlite3_column_int64(row, 13);
        parts.bind(1, entry.id);
        while ((code = parts.step()) == SQLITE_ROW) {
            sqlite3_stmt* p = parts.get();
            const int label = sqlite3_column_int(p, 0);
            entry.parts.push_back({label, column(p, 1), column(p, 2)});
            // Confirmation outweighs doubt: a part marked doubtful and confirmed afterwards counts
            // only as confirmed.
            if (sqlite3_column_int(p, 3) != 0) {
                entry.confirmed.insert(label);
            } else if (sqlite3_column_int(p, 4) != 0) {
                entry.doubtful.insert(label);
            }
        }
        parts.reset();
        // Leaves the outer loop before the entry is stored, so a record with only some of its
        // parts is not returned.
        if (code != SQLITE_DONE) {
            break;
        }
        later.bind(1, entry.follows ? entry.follows : entry.id).bind(2, entry.id);
        while ((code = later.step()) == SQLITE_ROW) {
            entry.confirmedLater.insert(sqlite3_column_int(later.get(), 0));
        }
        later.reset();
        if (code != SQLITE_DONE) {
            break;
        }
        newest.bind(1, entry.follows ? entry.follows : entry.id).bind(2, entry.id);
        if ((code = newest.step()) == SQLITE_ROW) {
            entry.restSentBy = sqlite3_column_int64(newest.get(), 0);
            // The single row is all there is, so it is turned into SQLITE_DONE to pass the check
            // that follows.
            code = SQLITE_DONE;
        }
        newest.reset();
        if (code != SQLITE_DONE) {
            break;
        }
        out.push_back(std::move(entry));
    }
    // The records read before an error are still returned, so a caller that must have them all has
    // to look at error.
    if (code != SQLITE_DONE) {
        failure(code, error);
    }
    return out;
}

// Nothing means the number could not be read, which is different from 0 for an empty journal.
std::optional<std::int64_t> Journal::count(std::string* error) const {
    if (!db_ || version_ != kVersion) {
        return std::nullopt;
    }
    Statement count(db_, "SELECT count(*) FROM sends");
    const int code = count.step();
    if (code != SQLITE_ROW) {
        failure(code, error);
        return std::nullopt;
    }
    return sqlite3_column_int64(count.get(), 0);
}

}  // namespace journal
