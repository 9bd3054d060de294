#include "gates/logic/smtp_access.h"

namespace gates {

namespace {

bool blank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

std::optional<HostPort> smtpServer(std::string_view host, const SmtpAccess& access) {
    std::uint16_t port = smtp::defaultPort(access.security);
    if (!blank(access.port)) {
        auto set = parsePort(access.port);
        if (!set) {
            return std::nullopt;
        }
        port = *set;
    }
    return parseHostPort(host, port);
}

std::optional<std::string> accessRefusal(const SmtpAccess& access) {
    if (!blank(access.port) && !parsePort(access.port)) {
        return "Порт SMTP-сервера должен быть числом от 1 до 65535";
    }
    return smtp::signInRefusal(access.security, access.user);
}

}  // namespace gates
