#include "gates/logic/phone_delivery.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "common/composed.h"
#include "common/utf8.h"
#include "gates/logic/typed_number.h"

namespace gates {

namespace {

using namespace std::chrono_literals;

constexpr auto kFirstMinute = 1min;
constexpr auto kOften = 5s;
constexpr auto kSeldom = 30s;
constexpr auto kLongest = 10min;
constexpr int kMostFailures = 3;

// The id as one path segment: what is not unreserved goes percent-escaped.
std::string pathSegment(const std::string& id) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : id) {
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
            c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        }
    }
    return out;
}

// A state as the phone told it, with the recipient's error beside a Failed.
struct Heard {
    std::string state;
    std::string error;
};

struct Poll {
    std::string state;     // the message's; empty when the poll failed
    std::string error;     // a recipient's, for Failed
    std::string reason;    // why the poll failed
    bool refused = false;  // the phone refused the sign-in: no use asking again
    // Each recipient's as the answer lists them, the number as the phone has it.
    std::vector<std::pair<std::string, Heard>> recipients = {};
};

std::string noStateText(const net::HttpResult& result, const PhoneAccess& access) {
    using Failure = net::HttpResult::Failure;
    switch (result.failure) {
        case Failure::AnswerTimeout:
            return PARLINO_TR_NOOP("Messages", "Телефон не ответил вовремя");
        case Failure::Broken:
            return PARLINO_TR_NOOP("Messages", "Телефон прислал неполный или непонятный ответ");
        default:
            return noAnswerText(result, access);
    }
}

Poll ask(const PhoneAccess& access, const PhoneAddress& address, const std::string& id,
         SendContext& context) {
    auto link = context.connection();
    net::HttpResult result = net::fetch(
        *link, address.target, phoneRequest(address, access, "GET", "/message/" + pathSegment(id)),
        context.limits().http);
    if (result.failure != net::HttpResult::Failure::None) {
        return {{}, {}, noStateText(result, access)};
    }
    if (result.status >= 300) {
        return {{}, {}, errorAnswerText(result), result.status == 401 || result.status == 403};
    }
    auto answer = nlohmann::json::parse(result.body, nullptr, false);
    if (!answer.is_object() || !answer.contains("state") || !answer["state"].is_string() ||
        !deliveryWords(answer["state"], {})) {
        return {
            {},
            {},
            PARLINO_TR_NOOP("Messages", "Ответ телефона не похож на ответ приложения SMS Gateway")};
    }
    Poll poll{answer["state"], {}, {}};
    if (answer.contains("recipients") && answer["recipients"].is_array()) {
        for (const auto& recipient : answer["recipients"]) {
            if (!recipient.is_object()) {
                continue;
            }
            auto text = [&recipient](const char* name) {
                return recipient.contains(name) && recipient[name].is_string()
                           ? recipient[name].get<std::string>()
                           : std::string();
            };
            Heard heard{text("state"), text("error")};
            if (poll.error.empty()) {
                poll.error = heard.error;
            }
            poll.recipients.emplace_back(text("phoneNumber"), std::move(heard));
        }
    }
    return poll;
}

// The state of the one of count recipients at index: its own where the answer
// lists it by its number (or lists as many as were sent), else the message's.
Heard stateOf(const Poll& poll, const Followed::To& to, std::size_t index, std::size_t count) {
    const Heard* own = nullptr;
    const std::string number = numberOf(to.number);
    for (const auto& [listed, heard] : poll.recipients) {
        if (!own && !number.empty() && numberOf(listed) == number) {
            own = &heard;
        }
    }
    if (!own && poll.recipients.size() == count) {
        own = &poll.recipients[index].second;
    }
    if (!own) {
        return {poll.state, poll.error};
    }
    return {deliveryWords(own->state, {}) ? own->state : poll.state, own->error};
}

SendNote deliveryNote(const Heard& heard, bool last, int recipient) {
    return {kDeliveryNote,
            heard.state,
            deliveryWords(heard.state, utf8::printablePrefix(heard.error)).value_or(""),
            last,
            heard.error,
            recipient};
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
            followDelivery(access_, {{ids_.front(), {{}}}}, context, true);
        }
    }
    void sendToEach(const Outgoing&, std::span<const Recipient> recipients,
                    SendContext& context) override {
        std::vector<Followed> messages;
        for (std::size_t i = 0; i < recipients.size() && i < ids_.size(); ++i) {
            auto same = std::find_if(messages.begin(), messages.end(),
                                     [&](const Followed& m) { return m.id == ids_[i]; });
            if (same == messages.end()) {
                same = messages.insert(messages.end(), Followed{ids_[i], {}});
            }
            same->to.push_back({recipients[i].number, static_cast<int>(i) + 1});
        }
        context.allOver();
        followDelivery(access_, std::move(messages), context, true);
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
    return state == "Delivered" || state == "Failed" || state == "Cancelled" ||
           state == "Cancelling";
}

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
        return composed::fill(
            composed::kNotDelivered,
            {error.empty() ? PARLINO_TR_NOOP("Messages", "причина неизвестна") : error});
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
    if (!address) {
        return;
    }
    struct Told {
        Heard heard;
        bool final = false;
    };
    struct Message {
        Followed followed;
        std::vector<std::optional<Told>> told;  // each recipient's last note
        int failures = 0;
        bool done = false;
    };
    std::vector<Message> open;
    for (auto& followed : messages) {
        const std::size_t count = followed.to.size();
        open.push_back({std::move(followed), std::vector<std::optional<Told>>(count)});
    }
    const Clock::Time start = context.now();
    for (bool first = true;; first = false) {
        const auto elapsed = context.now() - start;
        if (elapsed >= kLongest) {
            break;
        }
        if (!(first && askAtOnce) && !context.pause(elapsed < kFirstMinute ? kOften : kSeldom)) {
            return;
        }
        bool done = true;
        for (Message& message : open) {
            if (message.done) {
                continue;
            }
            const std::vector<Followed::To>& to = message.followed.to;
            Poll poll = ask(access, *address, message.followed.id, context);
            if (context.stopRequested()) {
                return;
            }
            if (poll.state.empty()) {
                if (poll.refused || ++message.failures == kMostFailures) {
                    for (std::size_t i = 0; i < to.size(); ++i) {
                        if (!message.told[i] || !message.told[i]->final) {
                            context.note({kDeliveryUnknownNote,
                                          poll.reason,
                                          composed::fill(composed::kDeliveryUnknown, {poll.reason}),
                                          true,
                                          {},
                                          to[i].recipient});
                        }
                    }
                    message.done = true;
                } else {
                    done = false;
                }
                continue;
            }
            message.failures = 0;
            message.done = true;
            for (std::size_t i = 0; i < to.size(); ++i) {
                std::optional<Told>& told = message.told[i];
                if (told && told->final) {
                    continue;
                }
                const Heard heard = stateOf(poll, to[i], i, to.size());
                const bool final = isFinalDelivery(heard.state);
                if (!told || told->heard.state != heard.state || final) {
                    context.note(deliveryNote(heard, final, to[i].recipient));
                    told = Told{heard, final};
                }
                message.done = message.done && final;
            }
            done = done && message.done;
        }
        if (done) {
            return;
        }
    }
    // Still on its way after all this time: as far as anyone can tell, sent.
    for (const Message& message : open) {
        for (std::size_t i = 0; !message.done && i < message.told.size(); ++i) {
            if (message.told[i] && !message.told[i]->final) {
                context.note(
                    deliveryNote(message.told[i]->heard, true, message.followed.to[i].recipient));
            }
        }
    }
}

}  // namespace gates
