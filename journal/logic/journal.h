#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/composed.h"
#include "common/data_folder.h"
#include "common/os.h"
#include "gates/logic/gate.h"

struct sqlite3;

// The journal of sent messages: an SQLite database that the window and the
// command-line sender write at once (WAL, a busy timeout). Every failure is a
// Russian UTF-8 text; none of them stops a send.
namespace journal {

// The notes whose values a record keeps.
inline constexpr const char* kMessageIdNote = "message-id";
inline constexpr const char* kDeliveryNote = "delivery";

// The results of a send as stored, in Russian (the window translates them);
// a running send has none yet.
inline constexpr const char* kSent = PARLINO_TR_NOOP("Messages", "отправлено");
inline constexpr const char* kStopped = PARLINO_TR_NOOP("Messages", "остановлено");
// Found without a result after the program that ran it had died.
inline constexpr const char* kInterrupted = PARLINO_TR_NOOP("Messages", "прервано");
inline std::string failedResult(const std::string& message) {
    return composed::fill(composed::kFailure, {message});
}

// One send. Texts are UTF-8, the parts too, as their gate cut them: each
// gate turns a part into the same bytes again when its rest is sent.
struct Entry {
    std::int64_t id = 0;
    std::int64_t time = 0;  // seconds since the epoch, UTC
    std::string number;
    std::string name;  // the phone book's, or empty
    std::string gate;  // the gate row's name
    std::string operatorDomain;
    std::string subject;
    std::string text;
    std::vector<gates::Part> parts;
    std::set<int> confirmed;  // labels of the parts the server took
    // Labels of parts not confirmed whose data left without the server's
    // answer: they may have arrived.
    std::set<int> doubtful;
    std::string result;
    std::string messageId;
    std::string deliveryState;  // as the phone's app names it
    std::string deliveryError;  // the recipient's, beside a Failed, whole
    // The first record of those that sent its parts not confirmed, or 0: every
    // later send of the rest follows the first.
    std::int64_t follows = 0;
    // Labels of its parts that a later send of the rest got confirmed.
    std::set<int> confirmedLater;
    // The newest later send of its rest, running or over, or 0: the rest is
    // sent from there.
    std::int64_t restSentBy = 0;
    // Shared by the records of one send to several recipients; 0 for a
    // send to one.
    std::int64_t batch = 0;

    bool operator==(const Entry&) const = default;
};

// The parts of a send that is over which no server confirmed, neither to it
// nor to a later send of its rest; a running send (no result yet) has none.
std::vector<gates::Part> restOf(const Entry& entry);

// Why its rest cannot be sent from this record (running, its rest sent or
// being sent from a later one, nothing left), or nothing when it can.
std::optional<std::string> restRefusal(const Entry& entry);

// Where the program and the command-line sender keep it: beside the other
// files the program writes.
inline std::filesystem::path fileIn(const DataFolder& data) {
    return data.userFolder() / "journal.sqlite";
}

// The query of Journal::page for a folded search: before, the search when
// there is one, the limit.
std::string pageQuery(const std::string& search);

// A search of one or two letters, too short for the index: its records are
// read through, newest first, until enough are found.
bool shortSearch(const std::string& search);

class Journal;

// A mark for the records of a new send to several recipients: random, so
// that the window and the command never need to agree on one.
std::int64_t newBatch();

// The records of the send as the journal holds them now whose rest can be
// sent; none, and why not in refusal, when no record's can.
std::vector<Entry> batchRest(const Journal& journal, std::int64_t batch, std::string& refusal);

// The record as the journal holds it now, when its rest can be sent from it;
// else nothing, and why not in refusal.
std::optional<Entry> restRecord(const Journal& journal, std::int64_t id, std::string& refusal);

class Journal {
public:
    static constexpr int kVersion = 8;

    struct Options {
        // Only the one running window may set a corrupt file aside, and only
        // while no other process has the journal open.
        bool mayRepair = false;
        std::chrono::milliseconds busyTimeout{2000};
    };

    // Opens the journal, creating it (mode 0600) when missing. A newer
    // version's journal, or one found corrupt and not set aside, is opened
    // read-only; notice() then says so.
    Journal(std::filesystem::path file, const Options& options);
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    bool open() const { return db_ != nullptr; }
    bool writable() const { return db_ && !readOnly_; }
    // What the user must be told of the opening, or empty.
    const std::string& notice() const { return notice_; }
    int version() const { return version_; }

    // Each returns false with the reason in error; corruption found makes
    // the journal read-only from then on.
    // running, when given, gets the lock the send holds on its record while
    // it runs, taken before any other process can see the record.
    std::optional<std::int64_t> add(const Entry& entry, std::string* error = nullptr,
                                    std::unique_ptr<os::ByteLock>* running = nullptr);
    bool confirm(std::int64_t id, int label, std::string* error = nullptr);
    bool finish(std::int64_t id, const std::string& result, std::string* error = nullptr);
    bool note(std::int64_t id, const gates::SendNote& note, std::string* error = nullptr);
    // Removes the records older than time; how many went, or nothing.
    std::optional<int> removeBefore(std::int64_t time, std::string* error = nullptr);
    bool remove(std::int64_t id, std::string* error = nullptr);
    // Every record but those of the sends still running.
    bool clear(std::string* error = nullptr);
    // Marks interrupted each record without a result whose send holds no lock
    // on it any more, its first part not confirmed as doubtful (it was in the
    // server's hands); how many were marked, or nothing.
    std::optional<int> markInterrupted(std::string* error = nullptr);

    // Changes whenever the journal changed, by this process or another since
    // the last call; nothing when it cannot be asked.
    std::optional<std::int64_t> changeStamp() const;

    // Every record, oldest first.
    std::vector<Entry> entries(std::string* error = nullptr) const;
    std::optional<std::int64_t> count(std::string* error = nullptr) const;
    // The records, newest first, sent since `since` (seconds since the
    // epoch) whose gate noted a message id and has not had its last word on
    // it yet: what an earlier run left to follow.
    std::vector<Entry> openFollowUps(std::int64_t since, std::string* error = nullptr) const;
    // At most limit records older than before (0: from the newest), newest
    // first; with a search, only those whose number, name or text holds it,
    // in any case.
    std::vector<Entry> page(const std::string& search, std::int64_t before, int limit,
                            std::string* error = nullptr) const;
    std::optional<Entry> find(std::int64_t id, std::string* error = nullptr) const;
    // The records of one send to several recipients, in the order they were sent.
    std::vector<Entry> batch(std::int64_t batch, std::string* error = nullptr) const;
    // How many records the send to several recipients has.
    std::int64_t batchSize(std::int64_t batch) const;
    // Any thread, while the journal is open: the query running on it fails soon.
    void interrupt() const;
    const std::filesystem::path& file() const { return file_; }

private:
    class Statement;

    bool connect(bool readOnly);
    void disconnect();
    bool takeLock();
    // Whether the last run left the file without closing it.
    bool leftUnclosed() const;
    std::optional<bool> isSound(bool thorough);
    bool setAside();
    bool prepareSchema();
    bool migrate(std::string* error);
    bool execute(const char* sql, std::string* error);
    bool writing(std::string* error) const;
    bool failure(int code, std::string* error) const;
    std::vector<Entry> read(Statement& sends, std::string* error) const;

    std::filesystem::path lockFile() const;
    bool changed(int code, std::string* error);

    std::filesystem::path file_;
    Options options_;
    sqlite3* db_ = nullptr;
    // Held by every process that has the journal open.
    std::unique_ptr<os::FileLock> lock_;
    int version_ = 0;
    std::string notice_;
    // Corruption found by a reader makes the journal read-only as well.
    mutable bool readOnly_ = false;
    // The writes through this connection, which SQLite's data_version leaves out.
    std::int64_t writes_ = 0;
};

}  // namespace journal
