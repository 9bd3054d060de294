// Sends N parts of one message over one SMTP connection, as the e-mail gate
// does, and prints the time per part. Usage: parlino_smtp_timing host:port [parts]
#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "gates/email_send.h"

namespace {

// Counts what a window would show, and nothing more.
class Tally : public gates::SendReport {
public:
    void started() override {}
    void progress(int sent, int) override { sent_ = sent; }
    void failed(const gates::SendFailure& failure) override { failure_ = failure.message; }
    void finished() override {}

    int sent_ = 0;
    std::string failure_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s host:port [parts]\n", argv[0]);
        return 2;
    }
    const int parts = argc > 2 ? std::atoi(argv[2]) : 100;
    gates::EmailSnapshot s;
    s.RecipientNumber = "0501234567";
    s.GatewayDomain = "sms.example.net";
    s.SubjectText = "Bench";
    s.OwnAddress = "bench@example.org";  // 134 characters a part
    s.SmtpHost = argv[1];
    s.MessageText = std::string(static_cast<std::size_t>(134 * parts), 'x');
    s.PartTotal = parts;

    Tally tally;
    std::atomic<bool> stop{false};
    net::SmtpClient client;
    auto start = std::chrono::steady_clock::now();
    gates::runEmailSend(s, tally, stop, client);
    auto elapsed =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start);
    if (!tally.failure_.empty() || tally.sent_ != parts) {
        std::fprintf(stderr, "send failed after %d parts: %s\n", tally.sent_,
                     tally.failure_.c_str());
        return 1;
    }
    std::printf("parlino: %d parts in %.1f ms, %.1f us a part\n", parts, elapsed.count() / 1000,
                elapsed.count() / parts);
    return 0;
}
