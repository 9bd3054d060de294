/*
 * Checks a phone gateway in two requests and builds the account shown to the user line by line.
 * The health request tells whether the app answers at all, and only then is the sign-in tried on
 * the second link. PhoneCheck runs the same steps on its own thread and can cut both links from
 * outside.
 */
#include "gates/phone_check.h"

#include <nlohmann/json.hpp>

#include "common/composed.h"
#include "common/cp1251.h"
#include "common/trimmed.h"

namespace gates {

namespace {

// An id no message has: the phone answers 404 once it has let the request in.
constexpr const char* kSignInPath = "/message/parlino-check";

// Parsing without exceptions gives a discarded value for a bad body, which fails the is_object
// test; the version is then empty and the caller shows a general line instead.
std::string versionOf(const std::string& body) {
    auto health = nlohmann::json::parse(body, nullptr, false);
    if (health.is_object() && health.contains("version") && health["version"].is_string()) {
        return printablePrefix(health["version"].get<std::string>(), 40);
    }
    return {};
}

}  // namespace

std::string checkPhone(const PhoneAccess& access, net::ByteLink& healthLink,
                       net::ByteLink& signInLink, const net::HttpLimits& limits) {
    // Must come first: the address below is dereferenced without a test of its own.
    if (auto why = phoneAccessRefusal(access)) {
        return *why;
    }
    const PhoneAddress address = *phoneAddressOf(access);
    net::HttpResult health =
        net::fetch(healthLink, address.target,
                   phoneRequest(address, access, "GET", "/health", {}, false), limits);
    if (health.failure != net::HttpResult::Failure::None) {
        return noAnswerText(health, access);
    }
    std::string account =
        composed::fill(composed::kPhoneAnswersAt, {cp1251::toUtf8(trimmed(access.url))});
    if (address.target.tls) {
        account +=
            std::string("\n") +
            PARLINO_TR_NOOP("Messages", "Сертификат телефона подтверждён, соединение защищено");
    }
    if (health.status == 200) {
        std::string version = versionOf(health.body);
        account += "\n" + (version.empty()
                               ? std::string(PARLINO_TR_NOOP("Messages", "Приложение работает"))
                               : composed::fill(composed::kPhoneAppVersion, {version}));
    } else if (health.status == 503) {
        // A 503 is still taken as the app's own answer, so the sign-in is tried after it; any
        // status but 200 and 503 ends the check.
        account += std::string("\n") +
                   PARLINO_TR_NOOP("Messages", "Приложение сообщает о неполадке на телефоне");
    } else {
        return account + "\n" +
               composed::fill(composed::kPhoneNotTheApp, {errorAnswerText(health)});
    }
    net::HttpResult signIn = net::fetch(signInLink, address.target,
                                        phoneRequest(address, access, "GET", kSignInPath), limits);
    if (signIn.failure != net::HttpResult::Failure::None) {
        return account + "\n" + noAnswerText(signIn, access);
    }
    // Only these statuses count against the sign-in. Any other, such as the 404 expected for the
    // made-up id, means the name and password were accepted.
    if (signIn.status == 401 || signIn.status == 403 || signIn.status >= 500) {
        return account + "\n" + errorAnswerText(signIn);
    }
    return account + "\n" +
           PARLINO_TR_NOOP("Messages", "Вход выполнен: имя пользователя и пароль приняты");
}

PhoneCheck::PhoneCheck(PhoneAccess access, net::LinkMaker links, net::HttpLimits limits,
                       std::function<void(std::string)> done)
    : health_(links()), signIn_(links()) {
    // Started in the body, once both links exist, since the thread uses them through this.
    thread_ = std::thread([this, access = std::move(access), limits, done = std::move(done)] {
        done(checkPhone(access, *health_, *signIn_, limits));
    });
}

// Aborting first keeps the join from waiting out a slow request. done still runs before the join
// returns, so it must neither destroy this object nor wait for the destroying thread.
PhoneCheck::~PhoneCheck() {
    abort();
    thread_.join();
}

// Both links are cut because the caller cannot tell which request the thread has reached.
void PhoneCheck::abort() {
    health_->abort();
    signIn_->abort();
}

}  // namespace gates
