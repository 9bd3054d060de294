#pragma once

#include <atomic>

#include "gates/logic/email_parts.h"
#include "gates/logic/send_report.h"
#include "net/smtp_client.h"

namespace gates {

inline constexpr const char* kConnectFailure = "Произошла ошибка при соеденение с сервером";
inline constexpr const char* kSendFailure = "Произошла ошибка при отправке SMS";
inline constexpr const char* kDisconnectFailure = "Произошла ошибка при отсоеденение от сервера";

// The server's login as the client takes it: texts turned into UTF-8.
net::SmtpLogin loginOf(const SmtpAccess& access);

// What the user is told when connecting, greeting, TLS or the sign-in failed.
std::string openingFailure(const net::SmtpError& error, const net::SmtpLogin& login);

// One e-mail send from start to end, on the calling thread: every part over
// one connection of client, progress and failures told to report. stop is
// looked at once per part, just before the part goes out, and cleared when
// the send has stopped.
void runEmailSend(const EmailSnapshot& snapshot, SendReport& report, std::atomic<bool>& stop,
                  net::SmtpClient& client);

}  // namespace gates
