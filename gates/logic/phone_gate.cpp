#include "gates/logic/phone_gate.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "common/composed.h"
#include "common/utf8.h"
#include "gates/logic/gsm_counts.h"
#include "gates/logic/phone_access.h"
#include "gates/logic/phone_delivery.h"
#include "gates/logic/typed_number.h"

namespace gates {

namespace {

// A number with more digits than this after "+" is no number (E.164).
constexpr std::size_t kMostInternationalDigits = 15;
// A longer message id is no id of the app's.
constexpr std::size_t kMostIdBytes = 256;

std::string withLfBreaks(std::string text) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            text[out++] = text[i];
        }
    }
    text.resize(out);
    return text;
}

std::optional<std::string> numberRefusal(std::string_view typed) {
    const std::string number = numberOf(typed);
    const bool international = number.starts_with('+');
    const std::string_view digits = std::string_view(number).substr(international ? 1 : 0);
    if (number.find_first_of("0123456789") == std::string_view::npos) {
        return PARLINO_TR_NOOP("Messages", "Номер телефона не содержит ни одной цифры");
    }
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return PARLINO_TR_NOOP("Messages",
                               "Номер телефона может содержать только цифры, «+» в начале, "
                               "пробелы, дефисы, точки и скобки");
    }
    if (international && digits.size() > kMostInternationalDigits) {
        return PARLINO_TR_NOOP("Messages",
                               "В международном номере после «+» может быть не больше 15 цифр");
    }
    return std::nullopt;
}

// The form every version of the app takes ("textMessage" came with 1.39.0).
std::string messageBody(const std::string& utf8Text, const std::string& number) {
    nlohmann::ordered_json body;
    body["message"] = utf8Text;
    body["phoneNumbers"] = nlohmann::ordered_json::array({number});
    body["withDeliveryReport"] = true;
    // A text from a file or a pipe may hold bytes that are no UTF-8.
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string stateWords(const std::string& state) {
    static const std::pair<const char*, const char*> kWords[] = {
        {"Pending", PARLINO_TR_NOOP("Messages", "ожидает отправки")},
        {"Processed", PARLINO_TR_NOOP("Messages", "обработано")},
        {"Sent", PARLINO_TR_NOOP("Messages", "отправлено")},
        {"Delivered", PARLINO_TR_NOOP("Messages", "доставлено")},
        {"Failed", PARLINO_TR_NOOP("Messages", "не отправлено")},
        {"Cancelled", PARLINO_TR_NOOP("Messages", "отменено")},
        {"Cancelling", PARLINO_TR_NOOP("Messages", "отменяется")},
    };
    for (const auto& [name, words] : kWords) {
        if (state == name) {
            return words;
        }
    }
    return utf8::printablePrefix(state, 40);
}

// An id is asked for again exactly as the phone gave it, or not at all.
bool followableId(const std::string& id) {
    return id.size() <= kMostIdBytes && utf8::printablePrefix(id, kMostIdBytes) == id;
}

class PhoneGate final : public Gate {
public:
    explicit PhoneGate(PhoneAccess access) : access_(std::move(access)) {}

    Counts count(const Outgoing& outgoing) const override {
        return phoneCounts(smsText(outgoing.text));
    }

    std::optional<std::string> refusal(const Outgoing& outgoing) const override {
        if (auto why = phoneAccessRefusal(access_)) {
            return why;
        }
        if (auto why = numberRefusal(outgoing.number)) {
            return why;
        }
        if (outgoing.text.empty()) {
            return std::string(PARLINO_TR_NOOP("Messages", "Нет текста сообщения"));
        }
        return std::nullopt;
    }

    std::vector<Part> parts(const Outgoing& outgoing) const override {
        return {Part{1, outgoing.text, {}}};
    }

    void send(const Outgoing& outgoing, std::span<const Part> parts,
              SendContext& context) override {
        auto address = phoneAddressOf(access_);
        if (!address || parts.empty()) {
            context.failed({phoneAccessRefusal(access_).value_or(
                PARLINO_TR_NOOP("Messages", "Нет текста сообщения"))});
            return;
        }
        const std::string number = numberOf(outgoing.number);
        // The app checks international numbers by default; a local one goes
        // as the phone's own SMS app would send it.
        const char* path =
            number.starts_with('+') ? "/message" : "/message?skipPhoneValidation=true";
        const std::string body = messageBody(withLfBreaks(parts.front().text), number);
        auto link = context.connection();
        // A Stop while connecting sends nothing.
        net::HttpResult result =
            net::fetch(*link, address->target, phoneRequest(*address, access_, "POST", path, body),
                       context.limits().http, [&context] { return context.stopRequested(); });
        if (result.cut) {
            // Stop or the close cut the wait for the phone's answer.
            if (result.written) {
                context.note(doubtNote(parts.front().label));
            }
            return;
        }
        if (result.failure != net::HttpResult::Failure::None) {
            context.failed({noAnswerText(result, access_)});
            return;
        }
        if (result.status >= 300) {
            context.failed({errorAnswerText(result)});
            return;
        }
        auto answer = nlohmann::json::parse(result.body, nullptr, false);
        if (result.status > 202 || !answer.is_object() || !answer.contains("id") ||
            !answer["id"].is_string() || answer["id"].get<std::string>().empty()) {
            context.failed(
                {PARLINO_TR_NOOP("Messages",
                                 "Ответ телефона не похож на ответ приложения SMS Gateway: в нём "
                                 "нет номера сообщения; сообщение могло уйти, проверьте телефон")});
            return;
        }
        const std::string id = answer["id"].get<std::string>();
        const std::string state =
            answer.contains("state") && answer["state"].is_string() ? answer["state"] : "";
        context.sent(parts.front());
        if (!followableId(id)) {
            context.note({kDeliveryUnknownNote,
                          {},
                          PARLINO_TR_NOOP("Messages",
                                          "Телефон принял SMS, но дал ему номер, по которому "
                                          "нельзя узнать его состояние (длиннее 256 байт или с "
                                          "управляющими символами)"),
                          true});
            return;
        }
        context.note({kMessageIdNote, id,
                      state.empty()
                          ? std::string(PARLINO_TR_NOOP("Messages", "Телефон принял SMS"))
                          : composed::fill(composed::kPhoneAccepted, {stateWords(state)})});
        // Send is free again while the phone tells what became of the message.
        context.over();
        followDelivery(access_, id, context);
    }

private:
    PhoneAccess access_;
};

}  // namespace

std::unique_ptr<Gate> makePhoneGate(const Settings& settings, const std::string&) {
    return std::make_unique<PhoneGate>(phoneAccessOf(settings));
}

std::unique_ptr<Gate> makePhoneFollower(const Settings& settings, const std::string& id) {
    return makeDeliveryFollower(phoneAccessOf(settings), id);
}

GateSecrets phoneSecrets(const Settings& settings) {
    return {{}, {phoneCredentials(phoneAccessOf(settings))}};
}

}  // namespace gates
