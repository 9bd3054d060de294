/*
 * Asks a provider for the state of messages it accepted and maps the answers to the journal's
 * states. ask makes one request and returns one StatePoll; followStates gets it as a callback,
 * with isFinalProviderState and providerStateWords to tell the end and the words. followProvider
 * follows messages of one given provider, while ProviderFollower takes up ids noted by followedId
 * and looks up the provider of each in the catalogue.
 */
#include "gates/logic/provider_delivery.h"

#include "common/composed.h"
#include "common/utf8.h"
#include "gates/logic/provider_answer.h"
#include "gates/logic/provider_catalogue.h"
#include "gates/logic/provider_link.h"
#include "gates/logic/provider_request.h"
#include "gates/logic/state_polls.h"
#include "gates/logic/web_gate.h"

namespace gates {

namespace {

// The journal's word for the description's, capitalised as the journal keeps states.
std::string journalState(const std::string& word) {
    static const std::pair<const char*, const char*> kStates[] = {
        {"pending", "Pending"}, {"sent", "Sent"},           {"delivered", "Delivered"},
        {"failed", "Failed"},   {"cancelled", "Cancelled"},
    };
    // readState admits the same five words, so a state from a parsed description finds its row
    // here.
    for (const auto& [description, journal] : kStates) {
        if (word == description) {
            return journal;
        }
    }
    return {};
}

// One question about one id. d.state must be set: it is read below without a test. The fourth
// value of the result is true where a repeat would meet the same obstacle, as with a request that
// cannot be built or credentials that were refused.
StatePoll ask(const ProviderDescription& d, const ProviderValues& values,
              const net::HttpProxy& proxy, const std::string& id, SendContext& context) {
    auto request = stateRequest(d, values, id);
    if (const auto* why = std::get_if<std::string>(&request)) {
        return {{}, {}, *why, true};
    }
    auto link = context.connection();
    const net::HttpResult result =
        providerFetch(*link, std::get<ProviderRequest>(request), proxy, context.limits().http, {});
    if (result.failure != net::HttpResult::Failure::None) {
        return {{}, {}, providerNoAnswerText(result, false)};
    }
    if (result.status >= 300) {
        const ProviderVerdict verdict = judge(d, result.status, result.body);
        return {{},
                {},
                verdictText(verdict, result.status),
                verdict.fault == ProviderFault::Credentials};
    }
    // firstText gives an empty word when the value is missing. pairs refuses empty names, so that
    // word matches no state and ends in the message below.
    const std::string word = firstText(result.body, d.state->pointer);
    const auto mapped = d.state->states.find(word);
    if (mapped == d.state->states.end()) {
        return {{},
                {},
                PARLINO_TR_NOOP("Messages",
                                "Ответ провайдера о состоянии SMS не подходит к его "
                                "описанию")};
    }
    return {journalState(mapped->second), {}, {}};
}

// Each record's noted id names its provider: a provider since left out
// ends that message's following with its name.
class ProviderFollower final : public Gate {
public:
    ProviderFollower(std::shared_ptr<const ProviderCatalogue> catalogue, ProviderValues values,
                     net::HttpProxy proxy, std::vector<std::string> noted)
        : catalogue_(std::move(catalogue)),
          values_(std::move(values)),
          proxy_(std::move(proxy)),
          noted_(std::move(noted)) {}

    Counts count(const Outgoing&) const override { return {}; }
    std::optional<std::string> refusal(const Outgoing&) const override { return std::nullopt; }
    std::vector<Part> parts(const Outgoing&) const override { return {}; }
    void send(const Outgoing&, std::span<const Part>, SendContext& context) override {
        // Told first, since this gate sends nothing and what comes after is only the asking. Of
        // the noted ids just the first is followed here.
        context.over();
        if (!noted_.empty()) {
            follow({{noted_.front(), {{}}}}, context);
        }
    }
    void sendToEach(const Outgoing&, std::span<const Recipient> recipients,
                    SendContext& context) override {
        context.allOver();
        follow(followedOf(recipients, noted_), context);
    }

private:
    void follow(std::vector<Followed> messages, SendContext& context) {
        auto asked = [&](const std::string& noted) -> StatePoll {
            // A copy for each question, because the provider's name is written into it and the
            // next id may name another provider.
            ProviderValues values = values_;
            std::string id;
            // Splits at the first colon: "demo:ab:12" gives provider "demo" and id "ab:12".
            // Without a colon id stays empty, and the branch below ends the following.
            const std::size_t colon = noted.find(':');
            if (colon != std::string::npos) {
                values.provider = noted.substr(0, colon);
                id = noted.substr(colon + 1);
            }
            const ProviderDescription* d = catalogue_->find(values.provider);
            if (!d || !d->state || id.empty()) {
                return {{},
                        {},
                        composed::fill(composed::kUnknownProvider,
                                       {utf8::printablePrefix(values.provider)}),
                        true};
            }
            return ask(*d, values, proxy_, id, context);
        };
        followStates({asked, &isFinalProviderState, &providerStateWords}, std::move(messages),
                     context, true);
    }

    // Shared ownership keeps the descriptions alive while they are followed, even if useProviders
    // puts another catalogue in place.
    std::shared_ptr<const ProviderCatalogue> catalogue_;
    ProviderValues values_;
    net::HttpProxy proxy_;
    std::vector<std::string> noted_;
};

}  // namespace

std::string followedId(const std::string& provider, const std::string& id) {
    // The provider's name may hold no colon, as follow splits at the first one; the id may.
    if (id.empty() || !followableId(id) || provider.find(':') != std::string::npos) {
        return {};
    }
    return provider + ":" + id;
}

// Pending and Sent are not final, as either can still turn into one of these three.
bool isFinalProviderState(const std::string& state) {
    return state == "Delivered" || state == "Failed" || state == "Cancelled";
}

std::optional<std::string> providerStateWords(const std::string& state, const std::string& error) {
    if (state == "Pending") {
        return PARLINO_TR_NOOP("Messages", "В очереди провайдера");
    }
    if (state == "Sent") {
        return PARLINO_TR_NOOP("Messages", "Отправлено провайдером");
    }
    if (state == "Delivered") {
        return PARLINO_TR_NOOP("Messages", "Доставлено");
    }
    if (state == "Failed") {
        return notDeliveredWords(error);
    }
    if (state == "Cancelled") {
        return PARLINO_TR_NOOP("Messages", "Отменено провайдером");
    }
    return std::nullopt;
}

void followProvider(const ProviderDescription& d, const ProviderValues& values,
                    const net::HttpProxy& proxy, std::vector<Followed> messages,
                    SendContext& context, bool askAtOnce) {
    // The lambda holds references, so d, values, proxy and context have to outlive the calls
    // followStates makes to it.
    followStates({[&](const std::string& id) { return ask(d, values, proxy, id, context); },
                  &isFinalProviderState, &providerStateWords},
                 std::move(messages), context, askAtOnce);
}

std::unique_ptr<Gate> makeProviderFollower(const Settings& settings,
                                           std::vector<std::string> noted) {
    return std::make_unique<ProviderFollower>(usedProviders(), providerValuesOf(settings),
                                              webAccessOf(settings, {}).proxy, std::move(noted));
}

}  // namespace gates
