#include "gates/smtp_check.h"

#include "common/composed.h"

#include "common/cp1251.h"

namespace gates {

std::string checkSmtp(const std::string& host, const SmtpAccess& access, const std::string& userId,
                      net::SmtpSession& session) {
    if (auto why = accessRefusal(access)) {
        return *why;
    }
    // The own address goes into the HELO line, so it may not end it early.
    if (breaksALine(userId)) {
        return PARLINO_TR_NOOP("Messages",
                               "Адрес отправителя содержит перевод строки или нулевой символ");
    }
    const net::SmtpLogin login = loginOf(access);
    auto server = smtpServer(host, access);
    if (!server || !session.open(*server, login, userId)) {
        session.drop();
        return server ? openingFailure(session.error(), login) : kConnectFailure;
    }
    std::string account = composed::fill(
        composed::kConnected, {cp1251::toUtf8(server->host), std::to_string(server->port)});
    if (access.security != smtp::Security::None) {
        account +=
            std::string("\n") +
            PARLINO_TR_NOOP("Messages", "Сертификат сервера подтверждён, соединение защищено");
    }
    if (!access.user.empty()) {
        account += std::string("\n") + PARLINO_TR_NOOP("Messages", "Вход на сервер выполнен");
    }
    if (!session.quit()) {
        account += std::string("\n") + kDisconnectFailure;
    }
    return account;
}

SmtpCheck::SmtpCheck(std::string host, SmtpAccess access, std::string userId,
                     std::shared_ptr<net::ByteLink> link, net::SmtpTimeouts timeouts,
                     std::string localHostName, std::function<void(std::string)> done)
    : link_(std::move(link)) {
    thread_ = std::thread([this, host = std::move(host), access = std::move(access),
                           userId = std::move(userId), timeouts,
                           localHostName = std::move(localHostName), done = std::move(done)] {
        net::SmtpSession session(*link_, timeouts, localHostName);
        done(checkSmtp(host, access, userId, session));
    });
}

SmtpCheck::~SmtpCheck() {
    link_->abort();
    thread_.join();
}

}  // namespace gates
