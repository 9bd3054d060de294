// Opening "Журнал отправок" and showing its first screen, with a journal of
// range(0) records.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <filesystem>

#include "bench/journal_fill.h"
#include "journal/journal_window.h"
#include "support/capturing_reporter.h"
#include "support/memory_key_holder.h"
#include "ui/session.h"

namespace {

// The window's settings in a folder of its own, over this run's journal of records records.
struct Bench {
    explicit Bench(int records)
        : folder(makeFolder()),
          store(folder / "settings.reg"),
          passwords(keys),
          session(DataFolder(folder, folder), reporter, store, passwords),
          kept(bench::journalOf(records), {}) {}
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

// "юбилеем" typed into the search box one letter after another, then Enter,
// until its records show: the time of the search, and the longest the
// user-interface thread was kept at once (a keystroke, or the events
// handled in one turn of the loop while the search thread works).
void BM_TypeSearch(benchmark::State& state) {
    Bench bench(static_cast<int>(state.range(0)));
    TfmJournal window(bench.session, nullptr);
    window.setJournal(&bench.kept);
    window.show();
    QApplication::processEvents();
    const QString typed = QStringLiteral("юбилеем");
    qint64 longest = 0;
    int rows = 0;
    for (auto _ : state) {
        window.edSearch->clear();
        QApplication::processEvents();
        QElapsedTimer turn;
        for (QChar c : typed) {
            turn.start();
            QTest::sendKeyEvent(QTest::Click, window.edSearch, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
            longest = std::max(longest, turn.nsecsElapsed());
        }
        turn.start();
        QTest::keyClick(window.edSearch, Qt::Key_Return);
        longest = std::max(longest, turn.nsecsElapsed());
        do {
            turn.start();
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            longest = std::max(longest, turn.nsecsElapsed());
            rows = window.tvSends->model()->rowCount();
        } while (rows != 10 &&
                 rows != static_cast<int>(std::min<std::int64_t>(state.range(0), 10)));
    }
    state.counters["rows"] = rows;
    state.counters["longest_ms"] = static_cast<double>(longest) / 1e6;
}

// One or two letters typed, each alone and waited for: the newest 200 found
// through the search thread, the rest behind "ещё…".
void BM_TypeShortSearch(benchmark::State& state) {
    Bench bench(static_cast<int>(state.range(0)));
    TfmJournal window(bench.session, nullptr);
    window.setJournal(&bench.kept);
    window.show();
    QApplication::processEvents();
    qint64 longest = 0;
    int rows = 0;
    for (auto _ : state) {
        for (const QString& typed : {QStringLiteral("Н"), QStringLiteral("НО")}) {
            window.edSearch->setText(typed.left(typed.size() - 1));
            QApplication::processEvents();
            QElapsedTimer turn;
            turn.start();
            QTest::sendKeyEvent(QTest::Click, window.edSearch, Qt::Key_unknown, typed.right(1),
                                Qt::NoModifier);
            QTest::keyClick(window.edSearch, Qt::Key_Return);
            longest = std::max(longest, turn.nsecsElapsed());
            const auto* model = window.tvSends->model();
            do {
                turn.start();
                QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
                longest = std::max(longest, turn.nsecsElapsed());
            } while (model->rowCount() == 0 || window.edSearch->text() != typed ||
                     (model->rowCount() < TfmJournal::kShortFound &&
                      model->rowCount() < state.range(0)));
            rows = model->rowCount();
        }
    }
    state.counters["rows"] = rows;
    state.counters["longest_ms"] = static_cast<double>(longest) / 1e6;
}

// 20: a full first screen, as the long journals show it.
BENCHMARK(BM_OpenJournalWindow)
    ->Arg(10)
    ->Arg(20)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstOpenJournalWindow)
    ->Arg(10)
    ->Arg(20)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeSearch)->Arg(1000)->Arg(1000000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeShortSearch)
    ->Arg(1000)
    ->Arg(1000000)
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
