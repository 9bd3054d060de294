#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/tr_mark.h"
#include "gates/logic/email_parts.h"
#include "gates/logic/gate.h"
#include "gates/logic/gate_secrets.h"
#include "gates/logic/smtp_access.h"
#include "net/logic/smtp_session.h"
#include "settings/logic/settings.h"

namespace gates {

// Every part mailed over one SMTP connection to number@domain, the
// operator's e-mail-to-SMS gateway.
class EmailGate final : public Gate {
public:
    // stamp: each mail's date and id, the time now and random bits unless a test's.
    EmailGate(std::string ownAddress, std::string smtpHost, net::SmtpLogin login,
              std::function<MailStamp()> stamp = stampNow)
        : ownAddress_(std::move(ownAddress)),
          smtpHost_(std::move(smtpHost)),
          login_(std::move(login)),
          stamp_(std::move(stamp)) {}

    Counts count(const Outgoing& outgoing) const override;
    std::optional<std::string> refusal(const Outgoing& outgoing) const override;
    std::vector<Part> parts(const Outgoing& outgoing) const override;
    void send(const Outgoing& outgoing, std::span<const Part> parts, SendContext& context) override;
    // One SMTP session for all; a server's refusal of one recipient leaves it
    // for the next, a broken connection is made anew.
    void sendToEach(const Outgoing& outgoing, std::span<const Recipient> recipients,
                    SendContext& context) override;

private:
    enum class PartsEnd { AllSent, Stopped, Cut, Failed };
    // Mails parts to recipient; a failure is reported, a cut one's doubt noted.
    PartsEnd mailParts(net::SmtpSession& session, const std::string& recipient,
                       std::span<const Part> parts, SendContext& context);

    std::string ownAddress_;
    std::string smtpHost_;
    net::SmtpLogin login_;
    std::function<MailStamp()> stamp_;
};

std::unique_ptr<Gate> makeEmailGate(const Settings& settings, const std::string& host);

// The SMTP server's password and its sign-in, where the gate signs in.
GateSecrets emailSecrets(const Settings& settings);

// The dialog of its server's sign-in, by its button in the Options dialog.
inline constexpr const char* kSmtpDialog = PARLINO_TR_NOOP("Messages", "вход на сервер");

}  // namespace gates
