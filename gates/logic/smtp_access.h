#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/host_port.h"
#include "net/logic/smtp_login.h"

// Where the e-mail gate connects and how it signs in, from the settings.
namespace gates {

// The SMTP settings beside the host, as stored (Windows-1251).
struct SmtpAccess {
    smtp::Security security = smtp::Security::None;
    std::string port;  // empty: the security's usual port
    std::string user;
    std::string password;
    std::string caFile;
};

// The server: a port in the host wins over the port setting, and that over
// the security's usual port. Empty when the host or a port is not valid.
std::optional<HostPort> smtpServer(std::string_view host, const SmtpAccess& access);

// Why the settings cannot be used, or nothing when they can.
std::optional<std::string> accessRefusal(const SmtpAccess& access);

}  // namespace gates
