/*
 * Mails a message part by part over one SMTP connection and tells a report how it goes.
 * runEmailSend asks for a refusal, opens the connection, sends the parts in order and says
 * goodbye. Each way out after started() calls finished() exactly once, through fail() or directly.
 * openingFailure turns the client's error into the user's text.
 */
#include "gates/email_send.h"

#include "common/cp1251.h"

namespace gates {

namespace {

std::string withDetail(std::string message, const std::string& detail) {
    return detail.empty() ? message : message + ": " + detail;
}

void fail(SendReport& report, const std::string& message) {
    report.failed({message});
    report.finished();
}

}  // namespace

net::SmtpLogin loginOf(const SmtpAccess& access) {
    return {access.security, cp1251::toUtf8(access.user), cp1251::toUtf8(access.password),
            cp1251::toUtf8(access.caFile)};
}

std::string openingFailure(const net::SmtpError& e, const net::SmtpLogin& login) {
    using net::NetError;
    using smtp::Step;
    // The exact causes come before the step: a certificate failure that also carries the Tls step
    // would otherwise get the general text below.
    if (e.net == NetError::Certificate) {
        return "Сертификат сервера не прошёл проверку: " +
               net::certificateReason(e.certificate, e.tlsText);
    }
    if (e.net == NetError::CaFile) {
        return "В файле доверенных сертификатов нет ни одного сертификата: " + login.caFile;
    }
    if (e.step == Step::Tls) {
        return withDetail("Не удалось установить защищённое соединение с сервером", e.tlsText);
    }
    // Only without a network error can the server's own answer be the cause. A connection lost at
    // this step falls through to kConnectFailure.
    if (e.net == NetError::None && e.step == Step::StartTls) {
        if (e.notOffered) {
            return "Сервер не предлагает STARTTLS; без шифрования письма не отправляются";
        }
        if (e.code != 0) {
            return "Сервер отказал в STARTTLS: " + e.text;
        }
    }
    if (e.net == NetError::None && e.step == Step::Auth) {
        if (e.notOffered) {
            return "Сервер не предлагает вход по паролю (AUTH PLAIN или AUTH LOGIN) "
                   "по защищённому соединению";
        }
        if (e.code != 0) {
            return "Сервер отказал во входе: " + e.text;
        }
    }
    return kConnectFailure;
}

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
    const net::SmtpLogin login = loginOf(s.Access);
    auto server = smtpServer(s.SmtpHost, s.Access);
    // Without a server open() is not called, so the client's error would say nothing of this send
    // and the general text is used.
    if (!server || !client.open(*server, login, sender)) {
        client.drop();
        fail(report, server ? openingFailure(client.error(), login) : kConnectFailure);
        return;
    }
    for (int k = 1; k <= s.PartTotal; ++k) {
        std::string text = partText(s.MessageText, k, partLength);
        std::string subject = partSubject(s.SubjectText, k);
        // Parts already mailed stay mailed. The flag is cleared last, after finished(), and on
        // this path alone.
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
            // finished() is told before the goodbye, so a slow server does not hold up the end of
            // the report.
            fail(report, kSendFailure);
            // The user has had the sending error; a failing goodbye adds nothing.
            client.quit();
            return;
        }
        report.progress(k, s.PartTotal);
    }
    // Each part has been taken by now and progress stands at PartTotal; a failure here concerns
    // the goodbye alone.
    if (!client.quit()) {
        fail(report, kDisconnectFailure);
        return;
    }
    report.finished();
}

}  // namespace gates
