#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "journal/logic/journal.h"
#include "journal/logic/search_fold.h"
#include "journal/logic/send_recorder.h"

namespace {

// What the window would show; the benchmark times the recording alone.
struct Unshown : gates::SendReport {
    void started() override {}
    void progress(int, int, int) override {}
    void failed(const gates::SendFailure&) override {}
    void noted(const gates::SendNote&) override {}
    void finished() override {}
};

journal::Entry threeParts() {
    journal::Entry entry;
    entry.time = 1766710000;
    entry.number = "+380501234567";
    entry.gate = "email";
    entry.text = std::string(400, 'm');
    for (int label = 1; label <= 3; ++label) {
        entry.parts.push_back({label, std::string(147, 'm'), "H" + std::to_string(label)});
    }
    return entry;
}

// Records go in through one transaction of the benchmark's own: one each
// would take an fsync apiece. Ten of them, spread through, speak of a jubilee.
void fill(const std::filesystem::path& file, int records) {
    const int every = std::max(1, records / 10);
    { journal::Journal made(file, {}); }
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* send = nullptr;
    sqlite3_stmt* part = nullptr;
    sqlite3_prepare_v2(
        db,
        "INSERT INTO sends(time_utc, number, name, gate, operator, subject, text,"
        " result) VALUES(?, '+380501234567', '', 'email', '', 'Hi', ?, 'отправлено')",
        -1, &send, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO parts VALUES(?, ?, ?, ?, '', 1)", -1, &part, nullptr);
    sqlite3_stmt* search = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO sends_search(rowid, folded) VALUES(?, ?)", -1, &search,
                       nullptr);
    for (int i = 0; i < records; ++i) {
        const std::string text =
            (i % every == every / 2 ? "Поздравляю с юбилеем, запись " : "Сообщение номер ") +
            std::to_string(i) + " для проверки журнала";
        sqlite3_bind_int64(send, 1, 1700000000 + i);
        sqlite3_bind_text(send, 2, text.c_str(), -1, SQLITE_STATIC);
        sqlite3_step(send);
        sqlite3_reset(send);
        const sqlite3_int64 id = sqlite3_last_insert_rowid(db);
        const std::string folded = journal::folded("+380501234567  " + text);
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
    sqlite3_close(db);
}

// A folder of the benchmark's own, removed with it.
struct BenchFolder {
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "parlino-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~BenchFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

}  // namespace

// The window's search, its first page, in a journal of range(0) records:
// the same ten found in each.
static void BM_SearchJournal(benchmark::State& state) {
    BenchFolder folder;
    const std::filesystem::path file = folder.path / "journal.sqlite";
    fill(file, static_cast<int>(state.range(0)));
    journal::Journal journal(file, {});
    std::size_t found = 0;
    for (auto _ : state) {
        found = journal.page("ЮБИЛЕЕМ", 0, 100).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_SearchJournal)->Arg(1000)->Arg(100000)->UseRealTime()->Unit(benchmark::kMicrosecond);

// One send of three parts as the window records it: the record, each part
// confirmed, the result; into an empty journal and into one of range(0) records.
static void BM_RecordSend(benchmark::State& state) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "parlino-bench-XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    const std::filesystem::path file = folder / "journal.sqlite";
    fill(file, static_cast<int>(state.range(0)));
    journal::Journal journal(file, {});
    const journal::Entry entry = threeParts();
    Unshown shown;
    for (auto _ : state) {
        journal::SendRecorder recorder(journal, entry, {}, shown, nullptr);
        recorder.started();
        for (int label = 1; label <= 3; ++label) {
            recorder.progress(label, 3, label);
        }
        recorder.finished();
    }
    state.counters["records"] = static_cast<double>(journal.count().value_or(-1));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RecordSend)->Arg(0)->Arg(100000)->UseRealTime()->Unit(benchmark::kMicrosecond);
