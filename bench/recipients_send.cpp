// One message to range(0) recipients through a gate that confirms each part at
// once: the job's reports, the window's progress panel and a journal record a
// recipient. The cost per recipient should stay flat from 10 to 1,000.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include "app/send_view.h"
#include "gates/logic/recipients_report.h"
#include "gates/send_job.h"
#include "journal/logic/send_recorder.h"
#include "support/capturing_reporter.h"
#include "support/temp_folder.h"
#include "ui/status_bar.h"

namespace {

// Stands in for a real gate: it never refuses a message, makes one part of the whole text and
// reports it sent without asking the context for a link, so the time measured holds no network
// wait.
class AtOnceGate final : public gates::Gate {
public:
    gates::Counts count(const gates::Outgoing&) const override { return {1, 1}; }
    std::optional<std::string> refusal(const gates::Outgoing&) const override { return {}; }
    std::vector<gates::Part> parts(const gates::Outgoing& o) const override {
        return {{1, o.text, {}}};
    }
    void send(const gates::Outgoing&, std::span<const gates::Part> parts,
              gates::SendContext& context) override {
        for (const auto& part : parts) {
            context.sent(part);
        }
    }
};

void BM_SendToRecipients(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    QPlainTextEdit editor;
    StatusBar status({200, 150}, {"a", "b", "c"}, nullptr);
    CapturingReporter reporter;
    SendView::PanelHolder holder = nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        // Folder and journal are new in each iteration, so records do not pile up from one to the
        // next. The folder is declared first and so outlives the journal kept in it.
        TempFolder folder;
        journal::Journal journal(folder.path() / "journal.sqlite", {});
        gates::Outgoing outgoing;
        outgoing.text = "Собрание в 18:00";
        std::vector<gates::Recipient> recipients;
        std::vector<std::unique_ptr<gates::SendReport>> each;
        for (std::size_t i = 0; i < count; ++i) {
            gates::Outgoing one = outgoing;
            one.number = "+38050" + std::to_string(1000000 + i);
            recipients.push_back({one.number, {{1, outgoing.text, {}}}});
            // One recorder is pushed for each recipient in the same pass, so the two lists match
            // by index: each[0] belongs to recipients[0], whose number is +380501000000.
            each.push_back(std::make_unique<journal::SendRecorder>(
                journal, journal::entryOf(one, "email", "", recipients.back().parts, 0),
                std::vector<std::string>{}, gates::silentReport(), nullptr));
        }
        bool over = false;
        SendView view(&editor, &status, reporter, holder, [&over] { over = true; });
        // The report is built from recipients before the job's constructor moves that list away;
        // the other order would hand it a moved-from vector. The job, declared last, is also
        // destroyed first, while the report, the view and the flag still exist.
        gates::RecipientsReport report(recipients, std::move(each), view, {});
        state.ResumeTiming();
        gates::SendJob job(
            std::make_unique<AtOnceGate>(), outgoing, std::move(recipients),
            [] { return std::shared_ptr<net::ByteLink>(); }, {}, report);
        // Sleeps until events arrive instead of spinning, and ends when the view's callback sets
        // the flag. That sleep is not CPU time, which is why the benchmark is registered with
        // UseRealTime.
        while (!over) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        job.close(std::chrono::milliseconds(0));
    }
    // The rate is inverted into seconds per recipient: 1000 recipients in iterations of 0.5 s give
    // 0.0005.
    state.counters["per_recipient"] = benchmark::Counter(
        static_cast<double>(count),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_SendToRecipients)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

// The benchmark makes widgets, which need a QApplication first, and the platform must be chosen
// before that is constructed.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
