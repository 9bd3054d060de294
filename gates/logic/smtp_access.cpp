/*
 * Works out the SMTP server's address from the settings, finds settings that cannot be used, and
 * turns a failed opening into words for the user. portConflict and accessRefusal return a message
 * or nothing and leave the settings alone, while smtpServer only returns nothing on a bad value,
 * so the reason has to come from the others. openingFailure serves the later stage, once a
 * connection has been tried.
 */
#include "gates/logic/smtp_access.h"

#include "common/composed.h"

#include "common/cp1251.h"

namespace gates {

namespace {

// True for an empty text too; a blank port means that none was set.
bool blank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

std::string withDetail(std::string message, const std::string& detail) {
    return detail.empty() ? message : composed::fill(composed::kDetail, {message, detail});
}

}  // namespace

std::optional<HostPort> smtpServer(std::string_view host, const net::SmtpLogin& login) {
    // The port grows more specific step by step: the security's usual one, then the setting, then
    // one in the host. A setting that cannot be read fails the whole even when the host has its
    // own port.
    std::uint16_t port = smtp::defaultPort(login.security);
    if (!blank(login.port)) {
        auto set = parsePort(login.port);
        if (!set) {
            return std::nullopt;
        }
        port = *set;
    }
    return parseHostPort(host, port);
}

std::optional<std::string> portConflict(std::string_view host, const net::SmtpLogin& login) {
    // Port 0 is never valid when written, so it marks a host without one.
    auto written = parseHostPort(host, 0);
    // A port setting that cannot be read is no conflict here; accessRefusal reports it.
    auto set = blank(login.port) ? std::nullopt : parsePort(login.port);
    if (written && written->port != 0 && set && *set != written->port) {
        return PARLINO_TR_NOOP("Messages",
                               "Порт указан и в адресе SMTP-сервера, и в поле «Порт», и они "
                               "разные. Действует порт из адреса сервера: уберите его оттуда или "
                               "укажите в поле «Порт» тот же.");
    }
    return std::nullopt;
}

std::optional<std::string> accessRefusal(const net::SmtpLogin& login) {
    if (!blank(login.port) && !parsePort(login.port)) {
        return PARLINO_TR_NOOP("Messages", "Порт SMTP-сервера должен быть числом от 1 до 65535");
    }
    return smtp::signInRefusal(login.security, login.user);
}

// Goes from the most exact cause to the least, and the order matters: a certificate error that
// also carries the TLS step would otherwise get only the general TLS words.
std::string openingFailure(const net::SmtpError& e, const net::SmtpLogin& login) {
    using net::NetError;
    using smtp::Step;
    if (e.net == NetError::Certificate) {
        return composed::fill(composed::kDetail,
                              {PARLINO_TR_NOOP("Messages", "Сертификат сервера не прошёл проверку"),
                               net::certificateReason(e.certificate, e.tlsText)});
    }
    if (e.net == NetError::CaFile) {
        return composed::fill(
            composed::kDetail,
            {PARLINO_TR_NOOP("Messages",
                             "В файле доверенных сертификатов нет ни одного сертификата"),
             cp1251::toUtf8(login.caFile)});
    }
    if (e.step == Step::Tls) {
        return withDetail(
            PARLINO_TR_NOOP("Messages", "Не удалось установить защищённое соединение с сервером"),
            e.tlsText);
    }
    // With no network error the server itself turned STARTTLS down: it did not offer it, or
    // answered with a code. A connection lost at this step falls through to kConnectFailure.
    if (e.net == NetError::None && e.step == Step::StartTls) {
        if (e.notOffered) {
            return PARLINO_TR_NOOP(
                "Messages", "Сервер не предлагает STARTTLS; без шифрования письма не отправляются");
        }
        if (e.code != 0) {
            return composed::fill(
                composed::kDetail,
                {PARLINO_TR_NOOP("Messages", "Сервер отказал в STARTTLS"), e.text});
        }
    }
    // As for STARTTLS, only the server's own refusal is told as one, with its reply as the detail.
    if (e.net == NetError::None && e.step == Step::Auth) {
        if (e.notOffered) {
            return PARLINO_TR_NOOP(
                "Messages",
                "Сервер не предлагает вход по паролю (AUTH PLAIN или AUTH LOGIN) "
                "по защищённому соединению");
        }
        if (e.code != 0) {
            return composed::fill(composed::kDetail,
                                  {PARLINO_TR_NOOP("Messages", "Сервер отказал во входе"), e.text});
        }
    }
    return kConnectFailure;
}

bool breaksALine(std::string_view text) {
    // The length is given because a view made from the bare literal would stop at the NUL and miss
    // it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace gates
