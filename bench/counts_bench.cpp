/*
 * Times charCount and partCount together over the same text and reports the throughput in bytes.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "gates/logic/sms_counts.h"

// The recount runs on every keystroke, over the whole text.
static void BM_RecountLongText(benchmark::State& state) {
    std::string text;
    // Both sizes, 1000 and 100000, are multiples of the 20-byte phrase, so the text ends exactly
    // that long.
    while (text.size() < static_cast<std::size_t>(state.range(0))) {
        text += "Privet, kak dela? \r\n";
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(gates::charCount(text));
        benchmark::DoNotOptimize(gates::partCount(text, 128));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_RecountLongText)->Arg(1000)->Arg(100000);
