#include "gates/phone_check.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "common/composed.h"
#include "common/cp1251.h"
#include "common/trimmed.h"
#include "common/utf8.h"

namespace gates {

namespace {

// An id no message has: the phone answers 404 once it has let the request in.
constexpr const char* kSignInPath = "/message/parlino-check";

// The app's /health: {"status": ..., "version": ..., "checks": {...}}; a
// phone whose own checks fail answers 500 with it.
struct Health {
    std::string status;
    std::string version;
    std::string failing;  // the names of the checks that fail, with their descriptions
};

std::optional<Health> healthOf(const std::string& body) {
    auto health = nlohmann::json::parse(body, nullptr, false);
    if (!health.is_object() || !health.contains("status") || !health["status"].is_string()) {
        return std::nullopt;
    }
    Health out{health["status"], {}, {}};
    if (health.contains("version") && health["version"].is_string()) {
        out.version = utf8::printablePrefix(health["version"].get<std::string>(), 40);
    }
    if (health.contains("checks") && health["checks"].is_object()) {
        for (const auto& [name, check] : health["checks"].items()) {
            if (!check.is_object() || !check.contains("status") || check["status"] != "fail") {
                continue;
            }
            std::string said = name;
            if (check.contains("description") && check["description"].is_string()) {
                said += " (" + check["description"].get<std::string>() + ")";
            }
            out.failing += (out.failing.empty() ? "" : ", ") + said;
        }
    }
    out.failing = utf8::printablePrefix(out.failing.empty() ? out.status : out.failing);
    return out;
}

// The app answers every request with a JSON object, an unknown message too.
bool answersAsTheApp(const net::HttpResult& result) {
    return nlohmann::json::parse(result.body, nullptr, false).is_object();
}

std::string notTheApp(const net::HttpResult& result) {
    if (result.status >= 300) {
        return composed::fill(composed::kPhoneNotTheApp, {errorAnswerText(result)});
    }
    return PARLINO_TR_NOOP("Messages",
                           "Телефон ответил не так, как отвечает приложение SMS Gateway: "
                           "похоже, по этому адресу другой сервер");
}

}  // namespace

std::string checkPhone(const PhoneAccess& access, net::ByteLink& healthLink,
                       net::ByteLink& signInLink, const net::HttpLimits& limits) {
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
    const auto app = healthOf(health.body);
    if (app && health.status == 200 && !app->version.empty()) {
        account += "\n" + composed::fill(composed::kPhoneAppVersion, {app->version});
    } else if (app && health.status >= 500) {
        account += "\n" + composed::fill(composed::kPhoneAppProblem, {app->failing});
    } else {
        return account + "\n" + notTheApp(health);
    }
    net::HttpResult signIn = net::fetch(signInLink, address.target,
                                        phoneRequest(address, access, "GET", kSignInPath), limits);
    if (signIn.failure != net::HttpResult::Failure::None) {
        return account + "\n" + noAnswerText(signIn, access);
    }
    if (signIn.status == 401 || signIn.status == 403) {
        return account + "\n" + errorAnswerText(signIn);
    }
    if (signIn.status != 404 || !answersAsTheApp(signIn)) {
        return account + "\n" + notTheApp(signIn);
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
