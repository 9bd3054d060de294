#pragma once

#include <string>

#include "common/tr_mark.h"

#include "gates/logic/gate.h"
#include "net/logic/http_request.h"
#include "settings/logic/settings.h"

namespace gates {

inline constexpr const char* kWebSendFailure =
    PARLINO_TR_NOOP("Messages", "Произошла ошибка при отправке SMS");
inline constexpr const char* kProxyRefusedSignIn =
    PARLINO_TR_NOOP("Messages",
                    "Прокси-сервер не принял имя пользователя или пароль: проверьте их в окне "
                    "«Настройка прокси»");

// What a web gate takes from the settings.
struct WebAccess {
    std::string gateway;  // host or host:port
    net::HttpProxy proxy;
    bool numbered = false;  // a label in front of every part
};

// A gateway that takes every part as a form post of its own, last part first.
class WebGate : public Gate {
public:
    explicit WebGate(WebAccess access) : access_(std::move(access)) {}

    Counts count(const Outgoing& outgoing) const override;
    std::optional<std::string> refusal(const Outgoing& outgoing) const override;
    std::vector<Part> parts(const Outgoing& outgoing) const override;
    void send(const Outgoing& outgoing, std::span<const Part> parts, SendContext& context) override;

protected:
    bool numbered() const { return access_.numbered; }

private:
    // The characters of an SMS that the gateway's form keeps for itself.
    virtual int reserve(const Outgoing& outgoing) const = 0;
    virtual const char* path() const = 0;
    virtual std::string formBody(const Outgoing& outgoing, const Part& part) const = 0;

    int partLength(const Outgoing& outgoing) const;
    net::HttpPost post() const { return {access_.gateway, path(), access_.proxy}; }

    WebAccess access_;
};

WebAccess webAccessOf(const Settings& settings, const std::string& host);

}  // namespace gates
