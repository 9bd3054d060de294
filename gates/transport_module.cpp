// The transport module's side of gates/transport.h: the senders as they are.
#include "gates/send_by_email.h"
#include "gates/smtp_check.h"
#include "gates/transport.h"
#include "net/http_client.h"

namespace {

class Senders final : public gates::Transport {
public:
    std::unique_ptr<gates::EmailSending> startEmailSend(gates::EmailSnapshot snapshot,
                                                        gates::SendReport& ui,
                                                        net::SmtpTimeouts timeouts) override {
        return std::make_unique<TSendByEmail>(std::move(snapshot), ui, timeouts);
    }
    std::unique_ptr<net::StoppableExchange> makeHttpClient(net::HttpLimits limits) override {
        return std::make_unique<net::HttpClient>(limits);
    }
    std::unique_ptr<gates::SmtpChecking> startSmtpCheck(
        std::string host, gates::SmtpAccess access, std::string userId, net::SmtpTimeouts timeouts,
        std::function<void(std::string)> done) override {
        return std::make_unique<gates::SmtpCheck>(std::move(host), std::move(access),
                                                  std::move(userId), timeouts, std::move(done));
    }
};

}  // namespace

extern "C" gates::Transport* parlino_transport() {
    static Senders senders;
    return &senders;
}
