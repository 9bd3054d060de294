/*
 * Sends a text through the gateway app on the user's phone and hands the messages it accepted over
 * to delivery following. Both send and sendToEach end in sendTogether, which posts one JSON
 * request for a group of recipients, tells each its outcome through the context and collects the
 * accepted message in followed. The senders report the sending over before they call
 * followDelivery, so the following comes after the send itself. The gate holds nothing but its
 * PhoneAccess, and the functions at the end build that from the settings.
 */
#include "gates/logic/phone_gate.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "common/composed.h"
#include "common/utf8.h"
#include "gates/logic/gsm_counts.h"
#include "gates/logic/phone_access.h"
#include "gates/logic/phone_delivery.h"
#include "gates/logic/request_groups.h"
#include "gates/logic/typed_number.h"

namespace gates {

namespace {

// The form every version of the app takes ("textMessage" came with 1.39.0).
std::string messageBody(const std::string& utf8Text, const std::vector<std::string>& numbers) {
    // The ordered type writes the members in the order they are set here. With the replace handler
    // bad bytes become U+FFFD, where the default handler would throw.
    nlohmann::ordered_json body;
    body["message"] = utf8Text;
    body["phoneNumbers"] = numbers;
    body["withDeliveryReport"] = true;
    // A text from a file or a pipe may hold bytes that are no UTF-8.
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The match is exact, case included. A state outside the table is shown as the phone wrote it, cut
// to a printable prefix of 40.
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
        if (auto why = phoneNumberRefusal(outgoing.number)) {
            return why;
        }
        if (outgoing.text.empty()) {
            return std::string(PARLINO_TR_NOOP("Messages", "Нет текста сообщения"));
        }
        return std::nullopt;
    }

    // One part numbered 1 carries the whole text, however long. sendTogether relies on this and
    // reads the front part alone.
    std::vector<Part> parts(const Outgoing& outgoing) const override {
        return {Part{1, outgoing.text, {}}};
    }

    void send(const Outgoing& outgoing, std::span<const Part> parts,
              SendContext& context) override {
        if (parts.empty()) {
            context.failed({PARLINO_TR_NOOP("Messages", "Нет текста сообщения")});
            return;
        }
        // A list of one lets the single send share sendTogether: index 0 is its sole entry, and
        // named is false as there is nobody to tell it apart from.
        const Recipient one{outgoing.number, {parts.begin(), parts.end()}};
        std::vector<Followed> followed;
        sendTogether(std::span(&one, 1), {0}, false, context, followed);
        // Send is free again while the phone tells what became of the message.
        context.over();
        if (!followed.empty()) {
            followDelivery(access_, std::move(followed), context);
        }
    }

    // Those of the same text, and all international or all local, go in one
    // request: the phone sends each its SMS.
    void sendToEach(const Outgoing&, std::span<const Recipient> recipients,
                    SendContext& context) override {
        // SIZE_MAX sets no bound on a group. The two tests are what sendTogether needs: it takes
        // the text from the group's first recipient and picks the request path by the first
        // number, so a mixed group would get the wrong text or the wrong number check.
        const auto together =
            requestGroups(recipients, SIZE_MAX, [](const Recipient& first, const Recipient& next) {
                return first.parts == next.parts &&
                       international(first.number) == international(next.number);
            });
        std::vector<Followed> followed;
        for (const auto& group : together) {
            // A false answer ends the loop, yet the groups already sent stay in followed and are
            // still followed below.
            if (!context.nextRecipient(group.front())) {
                break;
            }
            sendTogether(recipients, group, true, context, followed);
        }
        context.allOver();
        if (!followed.empty()) {
            followDelivery(access_, std::move(followed), context);
        }
    }

private:
    static bool international(const std::string& typed) { return numberOf(typed).starts_with('+'); }

    // One request to the recipients at indexes, each told its own outcome
    // (after context.reportsOf where several): the message the phone took
    // goes into followed, its notes naming each recipient where named.
    void sendTogether(std::span<const Recipient> recipients,
                      const std::vector<std::size_t>& indexes, bool named, SendContext& context,
                      std::vector<Followed>& followed) {
        // Selects the recipient with reportsOf before each report, so that the outcome goes to the
        // right one.
        auto toEach = [&](auto&& tell) {
            for (std::size_t index : indexes) {
                context.reportsOf(index);
                tell();
            }
        };
        auto failEach = [&](const SendFailure& failure) {
            toEach([&] { context.failed(failure); });
        };
        auto address = phoneAddressOf(access_);
        // A missing address or an empty part list fails the whole group before a connection is
        // made. indexes must not be empty, as its front is read here. The access refusal supplies
        // the words; where there is none, the missing text is the reason.
        if (!address || recipients[indexes.front()].parts.empty()) {
            failEach({phoneAccessRefusal(access_).value_or(
                PARLINO_TR_NOOP("Messages", "Нет текста сообщения"))});
            return;
        }
        const Part& part = recipients[indexes.front()].parts.front();
        std::vector<std::string> numbers;
        for (std::size_t index : indexes) {
            numbers.push_back(numberOf(recipients[index].number));
        }
        // The app checks international numbers by default; a local one goes
        // as the phone's own SMS app would send it.
        const char* path =
            numbers.front().starts_with('+') ? "/message" : "/message?skipPhoneValidation=true";
        const std::string body = messageBody(withLfBreaks(part.text), numbers);
        auto link = context.connection();
        // A Stop while connecting sends nothing.
        net::HttpResult result =
            net::fetch(*link, address->target, phoneRequest(*address, access_, "POST", path, body),
                       context.limits().http, [&context] { return context.stopRequested(); });
        // Nothing goes to followed after a cut, for no message id was read. If the request had
        // been written the phone may have taken it, so each recipient gets a note of doubt; if
        // not, nothing is told.
        if (result.cut) {
            // Stop or the close cut the wait for the phone's answer.
            if (result.written) {
                toEach([&] { context.note(doubtNote(part.label)); });
            }
            return;
        }
        if (result.failure != net::HttpResult::Failure::None) {
            failEach({noAnswerText(result, access_)});
            return;
        }
        if (result.status >= 300) {
            failEach({errorAnswerText(result)});
            return;
        }
        // With exceptions off, text that is no JSON parses to a discarded value, which is_object
        // turns down. The tests keep this order because a key may be looked up only in an object.
        // Status 200 to 202 with a non-empty string id passes; a 204 ends here, as the branch
        // above takes 300 and more.
        auto answer = nlohmann::json::parse(result.body, nullptr, false);
        if (result.status > 202 || !answer.is_object() || !answer.contains("id") ||
            !answer["id"].is_string() || answer["id"].get<std::string>().empty()) {
            failEach(
                {PARLINO_TR_NOOP("Messages",
                                 "Ответ телефона не похож на ответ приложения SMS Gateway: в нём "
                                 "нет номера сообщения; сообщение могло уйти, проверьте телефон")});
            return;
        }
        const std::string id = answer["id"].get<std::string>();
        const std::string state =
            answer.contains("state") && answer["state"].is_string() ? answer["state"] : "";
        const std::vector<std::optional<std::string>> refused = refusedOf(answer, numbers);
        Followed message{id, {}};
        for (std::size_t at = 0; at < indexes.size(); ++at) {
            context.reportsOf(indexes[at]);
            if (refused[at]) {
                // That number alone: the others have their SMS.
                context.failed(
                    {notDeliveredWords(utf8::printablePrefix(*refused[at])), *refused[at]});
                continue;
            }
            context.sent(part);
            // The SMS counts as sent either way. An id that cannot be asked for again leaves only
            // its fate unknown, so this recipient is not added to message.to.
            if (!followableId(id)) {
                context.note({kDeliveryUnknownNote,
                              {},
                              PARLINO_TR_NOOP("Messages",
                                              "Телефон принял SMS, но дал ему номер, по которому "
                                              "нельзя узнать его состояние (длиннее 256 байт или с "
                                              "управляющими символами)"),
                              true});
                continue;
            }
            context.note({kMessageIdNote, id,
                          state.empty()
                              ? std::string(PARLINO_TR_NOOP("Messages", "Телефон принял SMS"))
                              : composed::fill(composed::kPhoneAccepted, {stateWords(state)})});
            // Indexes count from 0 and the names in notes from 1: the recipient at index 2 is
            // noted as 3. Zero stands for no name.
            message.to.push_back({numbers[at], named ? static_cast<int>(indexes[at]) + 1 : 0});
        }
        // Empty when each number was refused or the id cannot be followed; then there is nothing
        // to ask the phone about.
        if (!message.to.empty()) {
            followed.push_back(std::move(message));
        }
    }

    // Of each number sent, the phone's error where its answer already says
    // that recipient failed: listed by its number, or in the order sent.
    static std::vector<std::optional<std::string>> refusedOf(
        const nlohmann::json& answer, const std::vector<std::string>& numbers) {
        std::vector<std::optional<std::string>> refused(numbers.size());
        if (!answer.contains("recipients") || !answer["recipients"].is_array()) {
            return refused;
        }
        const auto& listed = answer["recipients"];
        for (std::size_t i = 0; i < listed.size(); ++i) {
            const auto& one = listed[i];
            if (!one.is_object() || !one.contains("state") || one["state"] != "Failed") {
                continue;
            }
            // Without a matching phoneNumber the entry's place counts, but only if the phone
            // listed as many recipients as were sent. For 3 numbers and 3 entries, a failed entry
            // 1 marks number 1; with 2 entries at becomes 3, past the end, and the entry is
            // dropped.
            std::size_t at = listed.size() == numbers.size() ? i : numbers.size();
            if (one.contains("phoneNumber") && one["phoneNumber"].is_string()) {
                const std::string number = numberOf(one["phoneNumber"].get<std::string>());
                const auto found = std::find(numbers.begin(), numbers.end(), number);
                at =
                    found != numbers.end() ? static_cast<std::size_t>(found - numbers.begin()) : at;
            }
            if (at < numbers.size()) {
                // An empty string still marks the number as refused: sendTogether tests whether
                // the optional is set, not its text.
                refused[at] = one.contains("error") && one["error"].is_string()
                                  ? one["error"].get<std::string>()
                                  : std::string();
            }
        }
        return refused;
    }

    PhoneAccess access_;
};

}  // namespace

// The host argument is not used; the phone's address comes from the settings.
std::unique_ptr<Gate> makePhoneGate(const Settings& settings, const std::string&) {
    return std::make_unique<PhoneGate>(phoneAccessOf(settings));
}

std::unique_ptr<Gate> makePhoneFollower(const Settings& settings, std::vector<std::string> ids) {
    return makeDeliveryFollower(phoneAccessOf(settings), std::move(ids));
}

GateSecrets phoneSecrets(const Settings& settings) {
    return {{}, {phoneCredentials(phoneAccessOf(settings))}};
}

}  // namespace gates
