// Sends N parts of one message over one SMTP connection, as the e-mail gate
// does, and prints the time per part. Usage: parlino_smtp_timing host:port [parts]
#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "gates/logic/email_gate.h"
#include "net/tcp_connection.h"

namespace {

// Counts what a window would show, and nothing more.
class Tally final : public gates::SendContext {
public:
    // The send is not interrupted from here: it ends when the gate is done or gives up.
    bool stopRequested() const override { return false; }
    void sent(const gates::Part&) override { ++sent_; }
    // Kept for main, which treats a non-empty message as a failed run; a later failure replaces an
    // earlier one.
    void failed(const gates::SendFailure& failure) override { failure_ = failure.message; }
    void over() override {}
    void note(const gates::SendNote&) override {}
    // Each call makes a new link, so the parts share one connection only as long as the gate asks
    // once.
    std::shared_ptr<net::ByteLink> connection() override {
        return std::make_shared<net::TcpConnection>();
    }
    const gates::SendLimits& limits() const override { return limits_; }
    gates::Clock::Time now() const override { return std::chrono::steady_clock::now(); }
    bool pause(std::chrono::milliseconds) override { return false; }

    int sent_ = 0;
    std::string failure_;

private:
    gates::SendLimits limits_{{}, {}, "localhost"};
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s host:port [parts]\n", argv[0]);
        return 2;
    }
    const int parts = argc > 2 ? std::atoi(argv[2]) : 100;
    // 134 characters a part.
    gates::EmailGate gate("bench@example.org", argv[1], {});
    // The length is chosen to split into the requested number of parts: 100 parts make 13400
    // characters. If the gate's part size changes, 134 must change with it, or the count check
    // below fails.
    const gates::Outgoing outgoing{"0501234567", "sms.example.net", "Bench",
                                   std::string(static_cast<std::size_t>(134 * parts), 'x'), false};
    Tally tally;
    auto start = std::chrono::steady_clock::now();
    // The splitting by parts() is an argument of the call, so it falls within the measured time.
    gate.send(outgoing, gate.parts(outgoing), tally);
    auto elapsed =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start);
    if (!tally.failure_.empty() || tally.sent_ != parts) {
        std::fprintf(stderr, "send failed after %d parts: %s\n", tally.sent_,
                     tally.failure_.c_str());
        return 1;
    }
    // The elapsed time is in microseconds: 25000 for 100 parts prints as 25.0 ms and 250.0 us a
    // part.
    std::printf("parlino: %d parts in %.1f ms, %.1f us a part\n", parts, elapsed.count() / 1000,
                elapsed.count() / parts);
    return 0;
}
