/*
 * Opens a trial SMTP session and words its outcome for the user. The settings are judged before
 * the session is opened, so a refused combination returns at once with the reason; after that each
 * step passed adds a line to the account. The class runs the same function on a thread of its own,
 * over a link it keeps so that the step in hand can be cut from outside.
 */
#include "gates/smtp_check.h"

#include "common/composed.h"

#include "common/cp1251.h"

namespace gates {

std::string checkSmtp(const std::string& host, const net::SmtpLogin& login,
                      net::SmtpSession& session) {
    if (auto why = portConflict(host, login)) {
        return *why;
    }
    if (auto why = accessRefusal(login)) {
        return *why;
    }
    auto server = smtpServer(host, login);
    if (!server || !session.open(*server, login)) {
        session.leave();
        return server ? openingFailure(session.error(), login) : kConnectFailure;
    }
    std::string account = composed::fill(
        composed::kConnected, {cp1251::toUtf8(server->host), std::to_string(server->port)});
    if (login.security != smtp::Security::None) {
        account +=
            std::string("\n") +
            PARLINO_TR_NOOP("Messages", "Сертификат сервера подтверждён, соединение защищено");
    }
    if (!login.user.empty()) {
        account += std::string("\n") + PARLINO_TR_NOOP("Messages", "Вход на сервер выполнен");
    }
    if (!session.quit()) {
        account += std::string("\n") + kDisconnectFailure;
    }
    return account;
}

SmtpCheck::SmtpCheck(std::string host, net::SmtpLogin login, std::shared_ptr<net::ByteLink> link,
                     net::SmtpTimeouts timeouts, std::string localHostName,
                     std::function<void(std::string)> done)
    : link_(std::move(link)) {
    thread_ = std::thread([this, host = std::move(host), login = std::move(login), timeouts,
                           localHostName = std::move(localHostName), done = std::move(done)] {
        net::SmtpSession session(*link_, timeouts, localHostName);
        done(checkSmtp(host, login, session));
    });
}

// The abort must come first: the join alone would wait out whatever step the thread is blocked in.
SmtpCheck::~SmtpCheck() {
    link_->abort();
    thread_.join();
}

}  // namespace gates
