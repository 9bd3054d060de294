/*
 * Sends text messages through whichever HTTP provider the settings name, taking that provider's
 * peculiarities from its description. Recipients are gathered into groups, each group becomes one
 * request, and the answer's verdict is reported to each recipient of the group. Messages that were
 * taken and can be asked about later are collected on the way, and following them starts only
 * after the context has been told that sending is over. The check before a send builds the request
 * in the same way and discards it, so what cannot be built is refused early.
 */
#include "gates/logic/provider_gate.h"

#include "common/composed.h"
#include "common/utf8.h"
#include "gates/logic/gsm_counts.h"
#include "gates/logic/phone_gate.h"
#include "gates/logic/provider_answer.h"
#include "gates/logic/provider_catalogue.h"
#include "gates/logic/provider_delivery.h"
#include "gates/logic/provider_link.h"
#include "gates/logic/provider_request.h"
#include "gates/logic/provider_settings.h"
#include "gates/logic/request_groups.h"
#include "gates/logic/state_polls.h"
#include "gates/logic/typed_number.h"
#include "gates/logic/web_gate.h"
#include "net/logic/base64.h"

namespace gates {

namespace {

class ProviderGate final : public Gate {
public:
    // The initialisers run in the order the fields are declared: find() goes through the field
    // because the parameter has been moved from, and it reads values.provider before values is
    // moved in its turn.
    ProviderGate(std::shared_ptr<const ProviderCatalogue> catalogue, ProviderValues values,
                 net::HttpProxy proxy)
        : catalogue_(std::move(catalogue)),
          description_(catalogue_->find(values.provider)),
          values_(std::move(values)),
          proxy_(std::move(proxy)) {}

    Counts count(const Outgoing& outgoing) const override {
        return phoneCounts(smsText(outgoing.text));
    }

    // The provider check comes first because message() reads description_ without testing it. An
    // empty provider name asks the user to choose one, while a name the catalogue does not hold is
    // quoted back.
    std::optional<std::string> refusal(const Outgoing& outgoing) const override {
        if (!description_) {
            return values_.provider.empty()
                       ? std::string(PARLINO_TR_NOOP(
                             "Messages",
                             "Не выбран провайдер. Выберите его в окне «Настройка провайдера» "
                             "(кнопка «настройка провайдера» в настройках)"))
                       : composed::fill(composed::kUnknownProvider,
                                        {utf8::printablePrefix(values_.provider)});
        }
        const std::string number = numberOf(outgoing.number);
        if (auto why = phoneNumberRefusal(number)) {
            return why;
        }
        if (outgoing.text.empty()) {
            return std::string(PARLINO_TR_NOOP("Messages", "Нет текста сообщения"));
        }
        // Built only to learn whether sendRequest objects; nothing is sent from here.
        auto request = sendRequest(*description_, values_, message({number}, outgoing.text));
        if (auto* why = std::get_if<std::string>(&request)) {
            return *why;
        }
        return std::nullopt;
    }

    // The whole text stays one part, whatever its length, which is why sendTogether reads only the
    // first part of a recipient.
    std::vector<Part> parts(const Outgoing& outgoing) const override {
        return {Part{1, outgoing.text, {}}};
    }

    void send(const Outgoing& outgoing, std::span<const Part> parts,
              SendContext& context) override {
        const Recipient one{outgoing.number, {parts.begin(), parts.end()}};
        std::vector<Followed> followed;
        sendTogether(outgoing, std::span(&one, 1), {0}, false, context, followed);
        // Send is free again while the provider tells what became of the message.
        context.over();
        // Entries get into followed only past sendTogether's test of description_, so the pointer
        // is set here.
        if (!followed.empty()) {
            followProvider(*description_, values_, proxy_, std::move(followed), context, false);
        }
    }

    // Each recipient a request of its own, or, where the description joins
    // numbers, those of the same parts one request; then every message the
    // provider took is followed at once.
    void sendToEach(const Outgoing& outgoing, std::span<const Recipient> recipients,
                    SendContext& context) override {
        // A limit of 1 keeps each recipient in a request of its own, also when there is no
        // description; sendTogether then reports the reason to each.
        const std::size_t most =
            description_ && description_->joined ? description_->joined->most : 1;
        const auto together =
            requestGroups(recipients, most, [](const Recipient& first, const Recipient& next) {
                return first.parts == next.parts;
            });
        std::vector<Followed> followed;
        for (const auto& group : together) {
            // Asked once for a group, by its first recipient. A refusal drops all the groups that
            // remain, yet the messages already taken are still followed below.
            if (!context.nextRecipient(group.front())) {
                break;
            }
            sendTogether(outgoing, recipients, group, true, context, followed);
        }
        context.allOver();
        if (!followed.empty()) {
            followProvider(*description_, values_, proxy_, std::move(followed), context, false);
        }
    }

private:
    // One request to the recipients at indexes, each told the outcome (after
    // context.reportsOf): the message the provider took goes into followed,
    // its notes naming each recipient where named.
    void sendTogether(const Outgoing& outgoing, std::span<const Recipient> recipients,
                      const std::vector<std::size_t>& indexes, bool named, SendContext& context,
                      std::vector<Followed>& followed) {
        // The context reports on the recipient chosen last, so reportsOf has to come before each
        // report.
        auto toEach = [&](auto&& tell) {
            for (std::size_t index : indexes) {
                context.reportsOf(index);
                tell();
            }
        };
        auto failEach = [&](const SendFailure& failure) {
            toEach([&] { context.failed(failure); });
        };
        const Recipient& first = recipients[indexes.front()];
        // Without a description message() cannot be called, so refusal() supplies the words. It
        // may find nothing wrong when only the parts are empty, hence the fallback text.
        if (!description_ || first.parts.empty()) {
            Outgoing one = outgoing;
            one.number = first.number;
            failEach({refusal(one).value_or(PARLINO_TR_NOOP("Messages", "Нет текста сообщения"))});
            return;
        }
        const Part& part = first.parts.front();
        std::vector<std::string> numbers;
        for (std::size_t index : indexes) {
            numbers.push_back(numberOf(recipients[index].number));
        }
        auto request = sendRequest(*description_, values_, message(numbers, part.text));
        if (auto* why = std::get_if<std::string>(&request)) {
            failEach({*why});
            return;
        }
        auto link = context.connection();
        // A Stop while connecting sends nothing.
        const net::HttpResult result =
            providerFetch(*link, std::get<ProviderRequest>(request), proxy_, context.limits().http,
                          [&context] { return context.stopRequested(); });
        // Once written, the request may have reached the provider, so its recipients get a note of
        // doubt and neither success nor failure. If nothing was written, nothing is reported here.
        if (result.cut) {
            if (result.written) {
                toEach([&] { context.note(doubtNote(part.label)); });
            }
            return;
        }
        if (result.failure != net::HttpResult::Failure::None) {
            // Never sent again: a request that left may have been taken.
            failEach({providerNoAnswerText(result, true)});
            return;
        }
        // In a rehearsal any answer that arrives counts as sent: its status and body are not
        // judged, and nothing is followed.
        if (context.rehearsal()) {
            toEach([&] { context.sent(part); });
            return;
        }
        // One answer decides for the whole group: its recipients all fail or all count as sent.
        const ProviderVerdict verdict = judge(*description_, result.status, result.body);
        if (verdict.kind != ProviderVerdict::Kind::Accepted) {
            failEach({verdictText(verdict, result.status), verdict.words});
            return;
        }
        // An empty id, as when the description has no state query, means the recipients are told
        // of the success but get no id note and are not followed.
        const std::string id =
            description_->state ? followedId(description_->name, verdict.id) : std::string();
        Followed message{verdict.id, {}};
        for (std::size_t at = 0; at < indexes.size(); ++at) {
            context.reportsOf(indexes[at]);
            context.sent(part);
            if (id.empty()) {
                continue;
            }
            context.note({kMessageIdNote, id,
                          composed::fill(composed::kProviderAccepted,
                                         {utf8::printablePrefix(verdict.id, 40)})});
            // Places count from 1, as 0 marks an unnamed recipient: indexes 2 and 5 of a named
            // group become 3 and 6, while the lone recipient of send() gets 0.
            message.to.push_back(
                {recipients[indexes[at]].number, named ? static_cast<int>(indexes[at]) + 1 : 0});
        }
        if (!message.to.empty()) {
            followed.push_back(std::move(message));
        }
    }

    // With NumberForm::Digits and "," as the joiner, "+123" and "+456" become "123,456"; only a
    // leading plus is dropped. A second number reads description_->joined, so several may be
    // passed only where the description has it.
    ProviderMessage message(const std::vector<std::string>& numbers,
                            const std::string& text) const {
        std::string joined;
        for (std::string number : numbers) {
            if (description_->number == NumberForm::Digits && number.starts_with('+')) {
                number.erase(0, 1);
            }
            joined += (joined.empty() ? "" : description_->joined->with) + number;
        }
        // Line breaks are converted first, so that the alphabet is chosen for the very text that
        // goes into the request.
        std::string lf = withLfBreaks(text);
        const bool ucs2 = !inGsmAlphabet(utf8::toUtf16(lf));
        return {std::move(joined), std::move(lf), ucs2};
    }

    // description_ is a bare pointer got from this catalogue, so the gate holds a share of it for
    // its whole life.
    std::shared_ptr<const ProviderCatalogue> catalogue_;
    const ProviderDescription* description_;
    ProviderValues values_;
    net::HttpProxy proxy_;
};

}  // namespace

// The values and the proxy are read once, here: a later change of settings needs a new gate.
std::unique_ptr<Gate> makeProviderGate(const Settings& settings, const std::string&) {
    return std::make_unique<ProviderGate>(usedProviders(), providerValuesOf(settings),
                                          webAccessOf(settings, {}).proxy);
}

// Besides the token's written forms, a proxy that signs in adds its Basic credentials, the form in
// which user and password travel, and the key of its stored password.
GateSecrets providerSecrets(const Settings& settings) {
    GateSecrets secrets{{}, writtenForms(providerValuesOf(settings).token)};
    const net::HttpProxy proxy = webAccessOf(settings, {}).proxy;
    if (net::signsIn(proxy)) {
        secrets.sealed.push_back(kProxyPass);
        secrets.written.push_back(net::basicCredentials(proxy.user, proxy.password));
    }
    return secrets;
}

std::string providerServer(const Settings& settings) {
    return ownText(settings, provider_settings::kServer);
}

}  // namespace gates
