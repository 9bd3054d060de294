#include "gates/smtp_check.h"

#include "common/cp1251.h"
#include "gates/email_send.h"

namespace gates {

std::string checkSmtp(const std::string& host, const SmtpAccess& access, const std::string& userId,
                      net::SmtpClient& client) {
    if (auto why = accessRefusal(access)) {
        return *why;
    }
    // The own address goes into the HELO line, so it may not end it early.
    if (userId.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
        return "Адрес отправителя содержит перевод строки или нулевой символ";
    }
    const net::SmtpLogin login = loginOf(access);
    auto server = smtpServer(host, access);
    if (!server || !client.open(*server, login, userId)) {
        client.drop();
        return server ? openingFailure(client.error(), login) : kConnectFailure;
    }
    std::string account = "Соединение с сервером " + cp1251::toUtf8(server->host) + ":" +
                          std::to_string(server->port) + " установлено";
    if (access.security != smtp::Security::None) {
        account += "\nСертификат сервера подтверждён, соединение защищено";
    }
    if (!access.user.empty()) {
        account += "\nВход на сервер выполнен";
    }
    if (!client.quit()) {
        account += std::string("\n") + kDisconnectFailure;
    }
    return account;
}

SmtpCheck::SmtpCheck(std::string host, SmtpAccess access, std::string userId,
                     net::SmtpTimeouts timeouts, std::function<void(std::string)> done)
    : client_(timeouts) {
    thread_ = std::thread(
        [this, host = std::move(host), access = std::move(access), userId = std::move(userId),
         done = std::move(done)] { done(checkSmtp(host, access, userId, client_)); });
}

SmtpCheck::~SmtpCheck() {
    client_.abort();
    thread_.join();
}

}  // namespace gates
