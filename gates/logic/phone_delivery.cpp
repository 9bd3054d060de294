/*
 * Asks the phone's app what became of a message, puts its states into Russian words, and hands
 * both jobs to followStates as callbacks. Each poll is one GET whose outcome, failures included,
 * comes back as a StatePoll. The gate at the end of the chain sends nothing: it holds the access
 * and the ids from an earlier run and starts the same polling for them, with the first question
 * asked at once.
 */
#include "gates/logic/phone_delivery.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "common/composed.h"
#include "net/logic/url_encode.h"

namespace gates {

namespace {

std::string noStateText(const net::HttpResult& result, const PhoneAccess& access) {
    using Failure = net::HttpResult::Failure;
    switch (result.failure) {
        // Asking for a state sends no message, so the warning in noAnswerText that one may have
        // gone out would mislead here. The remaining failures share its words.
        case Failure::AnswerTimeout:
            return PARLINO_TR_NOOP("Messages", "Телефон не ответил вовремя");
        case Failure::Broken:
            return PARLINO_TR_NOOP("Messages", "Телефон прислал неполный или непонятный ответ");
        default:
            return noAnswerText(result, access);
    }
}

StatePoll ask(const PhoneAccess& access, const PhoneAddress& address, const std::string& id,
              SendContext& context) {
    auto link = context.connection();
    // The id comes from outside this code and is encoded so that a "/" or "?" in it cannot change
    // the path.
    net::HttpResult result = net::fetch(
        *link, address.target,
        phoneRequest(address, access, "GET", "/message/" + net::percentEncode(id, false)),
        context.limits().http);
    if (result.failure != net::HttpResult::Failure::None) {
        return {{}, {}, noStateText(result, access)};
    }
    if (result.status >= 300) {
        // The last value marks a refused sign-in, 401 or 403; a 404 or 500 leaves it false.
        return {{}, {}, errorAnswerText(result), result.status == 401 || result.status == 403};
    }
    auto answer = nlohmann::json::parse(result.body, nullptr, false);
    // The type is tested before the conversion to a string, which would throw on a number or null.
    // A state without words in deliveryWords counts as a failed poll.
    if (!answer.is_object() || !answer.contains("state") || !answer["state"].is_string() ||
        !deliveryWords(answer["state"], {})) {
        return {
            {},
            {},
            PARLINO_TR_NOOP("Messages", "Ответ телефона не похож на ответ приложения SMS Gateway")};
    }
    StatePoll poll{answer["state"], {}, {}};
    if (answer.contains("recipients") && answer["recipients"].is_array()) {
        for (const auto& recipient : answer["recipients"]) {
            if (!recipient.is_object()) {
                continue;
            }
            // A field that is missing or null reads as empty, so an incomplete recipient does not
            // spoil the whole answer.
            auto text = [&recipient](const char* name) {
                return recipient.contains(name) && recipient[name].is_string()
                           ? recipient[name].get<std::string>()
                           : std::string();
            };
            StatePoll::Listed listed{text("phoneNumber"), text("state"), text("error")};
            // The message's own error is the first one found among its recipients. It is copied
            // before listed is moved away below.
            if (poll.error.empty()) {
                poll.error = listed.error;
            }
            poll.recipients.push_back(std::move(listed));
        }
    }
    return poll;
}

class DeliveryFollower final : public Gate {
public:
    DeliveryFollower(PhoneAccess access, std::vector<std::string> ids)
        : access_(std::move(access)), ids_(std::move(ids)) {}

    Counts count(const Outgoing&) const override { return {}; }
    std::optional<std::string> refusal(const Outgoing&) const override { return std::nullopt; }
    std::vector<Part> parts(const Outgoing&) const override { return {}; }
    void send(const Outgoing&, std::span<const Part>, SendContext& context) override {
        context.over();
        if (!ids_.empty()) {
            // One message with one default recipient: no number, and index 0 as for a send to one.
            followDelivery(access_, {{ids_.front(), {{}}}}, context, true);
        }
    }
    void sendToEach(const Outgoing&, std::span<const Recipient> recipients,
                    SendContext& context) override {
        context.allOver();
        followDelivery(access_, followedOf(recipients, ids_), context, true);
    }

private:
    PhoneAccess access_;
    std::vector<std::string> ids_;
};

}  // namespace

std::unique_ptr<Gate> makeDeliveryFollower(PhoneAccess access, std::vector<std::string> ids) {
    return std::make_unique<DeliveryFollower>(std::move(access), std::move(ids));
}

bool isFinalDelivery(const std::string& state) {
    // "Cancelling" ends the following without waiting for "Cancelled". "Sent" does not, since
    // "Delivered" or "Failed" may still come.
    return state == "Delivered" || state == "Failed" || state == "Cancelled" ||
           state == "Cancelling";
}

// This list also decides which states a poll accepts: a new one has to be added here, and in
// isFinalDelivery if nothing follows it.
std::optional<std::string> deliveryWords(const std::string& state, const std::string& error) {
    if (state == "Pending" || state == "Processed") {
        return PARLINO_TR_NOOP("Messages", "В очереди телефона");
    }
    if (state == "Sent") {
        return PARLINO_TR_NOOP("Messages", "Отправлено телефоном");
    }
    if (state == "Delivered") {
        return PARLINO_TR_NOOP("Messages", "Доставлено");
    }
    if (state == "Failed") {
        return notDeliveredWords(error);
    }
    if (state == "Cancelled") {
        return PARLINO_TR_NOOP("Messages", "Отменено на телефоне");
    }
    if (state == "Cancelling") {
        return PARLINO_TR_NOOP("Messages", "Отменяется на телефоне");
    }
    return std::nullopt;
}

void followDelivery(const PhoneAccess& access, std::vector<Followed> messages, SendContext& context,
                    bool askAtOnce) {
    const auto address = phoneAddressOf(access);
    // An address that cannot be parsed ends the following here, without a note.
    if (!address) {
        return;
    }
    // The callback holds references to access, address and context, so it must not be called after
    // this function returns.
    followStates({[&](const std::string& id) { return ask(access, *address, id, context); },
                  &isFinalDelivery, &deliveryWords},
                 std::move(messages), context, askAtOnce);
}

}  // namespace gates
