#include "gates/email_send.h"

namespace gates {

namespace {

void fail(SendReport& report, const std::string& message) {
    report.failed({message});
    report.finished();
}

}  // namespace

void runEmailSend(const EmailSnapshot& s, SendReport& report, std::atomic<bool>& stop,
                  net::SmtpClient& client) {
    report.started();
    report.progress(0, s.PartTotal);
    if (auto why = refusal(s)) {
        fail(report, *why);
        return;
    }
    const int partLength = emailPartLength(s);
    const std::string sender = fromName(s.OwnAddress);
    const std::string recipient = recipientAddress(s);
    auto server = parseHostPort(s.SmtpHost, 25);
    if (!server || !client.connect(*server) || !client.helo(sender)) {
        client.drop();
        fail(report, kConnectFailure);
        return;
    }
    for (int k = 1; k <= s.PartTotal; ++k) {
        std::string text = partText(s.MessageText, k, partLength);
        std::string subject = partSubject(s.SubjectText, k);
        if (stop.load()) {
            bool quitted = client.quit();
            if (!quitted) {
                report.failed({kSendFailure});
            }
            report.finished();
            stop.store(false);
            return;
        }
        if (!client.sendMessage(s.OwnAddress, recipient, partEmail(s, text, subject))) {
            fail(report, kSendFailure);
            // The user has had the sending error; a failing goodbye adds nothing.
            client.quit();
            return;
        }
        report.progress(k, s.PartTotal);
    }
    if (!client.quit()) {
        fail(report, kDisconnectFailure);
        return;
    }
    report.finished();
}

}  // namespace gates
