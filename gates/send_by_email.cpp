#include "gates/send_by_email.h"

// The worker's side of the report: each call waits until the window's own
// report has run on the window's thread.
class TSendByEmail::HandedOver : public gates::SendReport {
public:
    HandedOver(gates::HandOver& handOver, gates::SendReport& ui) : handOver_(handOver), ui_(ui) {}

    void started() override {
        handOver_.run([this] { ui_.started(); });
    }
    void progress(int sent, int total) override {
        handOver_.run([this, sent, total] { ui_.progress(sent, total); });
    }
    void failed(const gates::SendFailure& failure) override {
        handOver_.run([this, &failure] { ui_.failed(failure); });
    }
    void finished() override {
        handOver_.run([this] { ui_.finished(); });
    }

private:
    gates::HandOver& handOver_;
    gates::SendReport& ui_;
};

TSendByEmail::TSendByEmail(gates::EmailSnapshot snapshot, gates::SendReport& ui,
                           net::SmtpTimeouts timeouts)
    : snapshot_(std::move(snapshot)),
      report_(std::make_unique<HandedOver>(handOver_, ui)),
      client_(timeouts) {
    // A plain thread: Qt adopts it for the socket, and its end is a join
    // that the thread checker understands.
    thread_ = std::thread([this] {
        gates::runEmailSend(snapshot_, *report_, StopRequested, client_);
        handOver_.workerEnded();
    });
}

TSendByEmail::~TSendByEmail() {
    if (!ended()) {
        abandon();
    }
    if (thread_.joinable()) {
        thread_.join();
    }
}

bool TSendByEmail::waitServing(std::optional<std::chrono::milliseconds> limit) {
    std::optional<gates::HandOver::Clock::time_point> deadline;
    if (limit) {
        deadline = gates::HandOver::Clock::now() + *limit;
    }
    if (!handOver_.serveUntilEnded(deadline)) {
        return false;
    }
    if (thread_.joinable()) {
        thread_.join();
    }
    return true;
}

void TSendByEmail::abandon() {
    handOver_.letGo();
    client_.abort();
}
