// Opening "Журнал отправок" and showing its first screen, with a journal of
// range(0) records.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QApplication>
#include <QTableView>
#include <filesystem>

#include "journal/journal_window.h"
#include "support/capturing_reporter.h"
#include "support/memory_key_holder.h"
#include "ui/session.h"

namespace {

void fill(const std::filesystem::path& file, int records) {
    journal::Journal journal(file, {});
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // One transaction of the benchmark's own: through the journal, one each
    // would take an fsync apiece.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(
        db,
        ("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
         std::to_string(records) +
         ") INSERT INTO sends(time_utc, number, name, gate, operator, subject, text,"
         " result) SELECT 1700000000 + i, printf('+38050%07d', i), 'Иван', 'email', '', 'Hi',"
         " 'Сообщение ' || i, 'отправлено' FROM n;"
         "INSERT INTO parts SELECT id, 0, 1, text, '', 1 FROM sends;"
         "INSERT INTO sends_search(rowid, folded) SELECT id, lower(number || text)"
         " FROM sends;")
            .c_str(),
        nullptr, nullptr, nullptr);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// A journal of records records in a folder of its own, and what the window needs around it.
struct Bench {
    explicit Bench(int records)
        : folder(makeFolder()),
          store(folder / "settings.reg"),
          passwords(keys),
          session(DataFolder(folder, folder), reporter, store, passwords),
          kept((fill(folder / "journal.sqlite", records), folder / "journal.sqlite"), {}) {}
    ~Bench() { std::filesystem::remove_all(folder); }

    static std::filesystem::path makeFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "parlino-bench-XXXXXX").string();
        return ::mkdtemp(pattern.data());
    }

    std::filesystem::path folder;
    CapturingReporter reporter;
    RegFileStore store;
    MemoryKeyHolder keys;
    PasswordProtection passwords;
    Session session;
    journal::Journal kept;
};

// Shown and its first screen drawn, then hidden: the window again in the same run.
void BM_OpenJournalWindow(benchmark::State& state) {
    Bench bench(static_cast<int>(state.range(0)));
    TfmJournal window(bench.session, nullptr);
    window.setJournal(&bench.kept);
    window.ensureControls();
    int rows = 0;
    for (auto _ : state) {
        window.show();
        QApplication::processEvents();
        rows = window.tvSends->model()->rowCount();
        window.hide();
    }
    state.counters["rows"] = rows;
}

// The first showing of a run: the window's controls built, its texts shaped anew.
void BM_FirstOpenJournalWindow(benchmark::State& state) {
    Bench bench(static_cast<int>(state.range(0)));
    int rows = 0;
    for (auto _ : state) {
        TfmJournal window(bench.session, nullptr);
        window.setJournal(&bench.kept);
        window.show();
        QApplication::processEvents();
        rows = window.tvSends->model()->rowCount();
    }
    state.counters["rows"] = rows;
}

// 20: a full first screen, as 100,000 records show it.
BENCHMARK(BM_OpenJournalWindow)
    ->Arg(10)
    ->Arg(20)
    ->Arg(100000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstOpenJournalWindow)
    ->Arg(10)
    ->Arg(20)
    ->Arg(100000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
