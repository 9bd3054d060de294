#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include "common/tr_mark.h"

#include "common/host_port.h"
#include "net/logic/smtp_login.h"
#include "net/logic/smtp_session.h"

// Where the e-mail gate connects and how it signs in, from the settings, and
// what the user is told when that fails.
namespace gates {

inline constexpr const char* kConnectFailure =
    PARLINO_TR_NOOP("Messages", "Произошла ошибка при соеденение с сервером");
inline constexpr const char* kSendFailure =
    PARLINO_TR_NOOP("Messages", "Произошла ошибка при отправке SMS");
inline constexpr const char* kDisconnectFailure =
    PARLINO_TR_NOOP("Messages", "Произошла ошибка при отсоеденение от сервера");

// The server: a port in the host wins over the port setting (portConflict
// refuses the two when they differ), and that over the security's usual
// port. Empty when the host or a port is not valid.
std::optional<HostPort> smtpServer(std::string_view host, const net::SmtpLogin& login);

// A port written in the host and a different one in the port setting: the
// user meant one of them, and the host's would win unseen. Nothing otherwise.
std::optional<std::string> portConflict(std::string_view host, const net::SmtpLogin& login);

// Why the settings cannot be used, or nothing when they can.
std::optional<std::string> accessRefusal(const net::SmtpLogin& login);

// What the user is told when connecting, greeting, TLS or the sign-in failed.
std::string openingFailure(const net::SmtpError& error, const net::SmtpLogin& login);

// A CR, LF or NUL, which would end a protocol line early.
bool breaksALine(std::string_view text);

}  // namespace gates
