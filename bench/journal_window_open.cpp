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
    sqlite3_exec(db,
                 ("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                  std::to_string(records) +
                  ") INSERT INTO sends(time_utc, number, name, gate, operator, subject, text,"
                  " result) SELECT 1700000000 + i, '+38050' || i, 'Иван', 'email', '', 'Hi',"
                  " 'Сообщение ' || i, 'отправлено' FROM n;"
                  "INSERT INTO parts SELECT id, 0, 1, text, '', 1 FROM sends;"
                  "INSERT INTO sends_search(rowid, folded) SELECT id, lower(number || text)"
                  " FROM sends;")
                     .c_str(),
                 nullptr, nullptr, nullptr);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void BM_OpenJournalWindow(benchmark::State& state) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "parlino-bench-XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    fill(folder / "journal.sqlite", static_cast<int>(state.range(0)));
    CapturingReporter reporter;
    RegFileStore store(folder / "settings.reg");
    MemoryKeyHolder keys;
    PasswordProtection passwords(keys);
    Session session(DataFolder(folder, folder), reporter, store, passwords);
    journal::Journal kept(folder / "journal.sqlite", {});
    TfmJournal window(session, nullptr);
    window.setJournal(&kept);
    window.ensureControls();
    int rows = 0;
    for (auto _ : state) {
        window.show();
        // The first screen drawn.
        QApplication::processEvents();
        rows = window.tvSends->model()->rowCount();
        window.hide();
    }
    state.counters["rows"] = rows;
    std::filesystem::remove_all(folder);
}
// 20: a full first screen, as 100,000 records show it.
BENCHMARK(BM_OpenJournalWindow)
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
