#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/journal_fill.h"
#include "journal/logic/journal.h"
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

}  // namespace

// The window's search, its first page, in a journal of range(0) records:
// the same ten found in each.
static void BM_SearchJournal(benchmark::State& state) {
    journal::Journal journal(bench::journalOf(static_cast<int>(state.range(0))), {});
    std::size_t found = 0;
    for (auto _ : state) {
        found = journal.page("ЮБИЛЕЕМ", 0, 100).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_SearchJournal)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// A search of two letters, as the search thread runs it: the newest 200 found
// and one more, to know whether there are more; "НО" is in every record,
// "ЮБ" in ten, so that its search reads the whole journal.
static void BM_ShortSearchJournal(benchmark::State& state) {
    journal::Journal journal(bench::journalOf(static_cast<int>(state.range(0))), {});
    const char* search = state.range(1) ? "ЮБ" : "НО";
    std::size_t found = 0;
    for (auto _ : state) {
        found = journal.page(search, 0, 201).size();
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(search);
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_ShortSearchJournal)
    ->Args({1000, 0})
    ->Args({1000000, 0})
    ->Args({1000, 1})
    ->Args({1000000, 1})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// One send of three parts as the window records it: the record, each part
// confirmed, the result; into an empty journal and into one of range(0) records.
static void BM_RecordSend(benchmark::State& state) {
    journal::Journal journal(bench::journalOf(static_cast<int>(state.range(0))), {});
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
}
BENCHMARK(BM_RecordSend)
    ->Arg(0)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
