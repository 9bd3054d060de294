// Journals of many records for the benchmarks, each made once per run in a
// temporary folder and synced to disk before anything is timed.
#pragma once

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "journal/logic/journal.h"
#include "journal/logic/search_fold.h"

namespace bench {

// Records go in through one transaction and prepared statements: through the
// journal, each would take an fsync apiece. Ten of them, spread through,
// speak of a jubilee; the numbers are all of one length.
inline void fillJournal(const std::filesystem::path& file, int records) {
    const int every = std::max(1, records / 10);
    { journal::Journal made(file, {}); }
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* send = nullptr;
    sqlite3_stmt* part = nullptr;
    sqlite3_stmt* search = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO sends(time_utc, number, name, gate, operator, subject, text,"
                       " result) VALUES(?, ?, 'Иван', 'email', '', 'Hi', ?, 'отправлено')",
                       -1, &send, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO parts VALUES(?, ?, ?, ?, '', 1, 0)", -1, &part, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO sends_search(rowid, folded) VALUES(?, ?)", -1, &search,
                       nullptr);
    char number[16];
    for (int i = 0; i < records; ++i) {
        const std::string text =
            (i % every == every / 2 ? "Поздравляю с юбилеем, запись " : "Сообщение номер ") +
            std::to_string(i) + " для проверки журнала";
        std::snprintf(number, sizeof number, "+38050%07d", i % 10000000);
        sqlite3_bind_int64(send, 1, 1700000000 + i);
        sqlite3_bind_text(send, 2, number, -1, SQLITE_STATIC);
        sqlite3_bind_text(send, 3, text.c_str(), -1, SQLITE_STATIC);
        sqlite3_step(send);
        sqlite3_reset(send);
        const sqlite3_int64 id = sqlite3_last_insert_rowid(db);
        const std::string folded = journal::folded(std::string(number) + " Иван " + text);
        sqlite3_bind_int64(search, 1, id);
        sqlite3_bind_text(search, 2, folded.c_str(), -1, SQLITE_STATIC);
        sqlite3_step(search);
        sqlite3_reset(search);
        for (int position = 0; position < 3; ++position) {
            sqlite3_bind_int64(part, 1, id);
            sqlite3_bind_int(part, 2, position);
            sqlite3_bind_int(part, 3, position + 1);
            sqlite3_bind_blob(part, 4, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            sqlite3_step(part);
            sqlite3_reset(part);
        }
    }
    sqlite3_finalize(send);
    sqlite3_finalize(part);
    sqlite3_finalize(search);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    // One transaction leaves the index one segment of the lowest level, which
    // the next few records' segments would merge with; a journal that grew
    // send by send has it merged up the levels, as optimize does.
    sqlite3_exec(db, "INSERT INTO sends_search(sends_search) VALUES('optimize')", nullptr, nullptr,
                 nullptr);
    // The last close folds the -wal into the file, as a run that ended cleanly leaves it.
    sqlite3_close(db);
    ::sync();
}

// The journal of that many records for this run, made at its first use.
inline std::filesystem::path journalOf(int records) {
    struct Folder {
        Folder() {
            std::string pattern =
                (std::filesystem::temp_directory_path() / "parlino-bench-XXXXXX").string();
            path = ::mkdtemp(pattern.data());
        }
        ~Folder() { std::filesystem::remove_all(path); }
        std::filesystem::path path;
    };
    static Folder folder;
    static std::map<int, std::filesystem::path> made;
    auto found = made.find(records);
    if (found == made.end()) {
        const auto file = folder.path / ("journal-" + std::to_string(records) + ".sqlite");
        fillJournal(file, records);
        found = made.emplace(records, file).first;
    }
    return found->second;
}

}  // namespace bench
