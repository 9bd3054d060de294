/*
 * Turns a provider's HTTP answer into a verdict by the rules of its description, and the verdict
 * into words for the user. judge gathers the provider's own words, tries the success rule, then
 * the fault rules in their order, and falls back on the HTTP status. Values are found with
 * valuesAt and compared as text through asText, in firstText as in fits. The functions keep no
 * state between calls.
 */
#include "gates/logic/provider_answer.h"

#include <algorithm>

#include "common/composed.h"
#include "common/utf8.h"

namespace gates {

namespace {

std::string asText(const nlohmann::json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    // Numbers and flags become their JSON spelling, so 0 equals "0" and true equals "true" in a
    // rule. Null, objects and arrays give empty text, which counts as no value.
    if (value.is_number() || value.is_boolean()) {
        return value.dump();
    }
    return {};
}

// every: each value found must be one of equals (success); else one of
// them suffices (a fault).
bool fits(const AnswerRule& rule, int status, const std::string& body, bool every) {
    // An empty status list lets any status through. After that, text starts decide alone when
    // given, and a JSON test otherwise; a rule with neither holds by its status only.
    if (!rule.statuses.empty() &&
        std::find(rule.statuses.begin(), rule.statuses.end(), status) == rule.statuses.end()) {
        return false;
    }
    if (!rule.textStarts.empty()) {
        return std::any_of(rule.textStarts.begin(), rule.textStarts.end(),
                           [&](const std::string& start) { return body.starts_with(start); });
    }
    if (!rule.json) {
        return true;
    }
    const auto document = nlohmann::json::parse(body, nullptr, false);
    const auto found = valuesAt(document, rule.json->pointer);
    // all_of is true for an empty range, so without this a success rule would accept an answer
    // that lacks the value.
    if (found.empty()) {
        return false;
    }
    auto matches = [&](const nlohmann::json* value) {
        const std::string text = asText(*value);
        if (rule.json->equals.empty()) {
            return !text.empty();
        }
        return std::find(rule.json->equals.begin(), rule.json->equals.end(), text) !=
               rule.json->equals.end();
    };
    // With the values 0 and 5 found, a success rule for "0" fails because one value differs, while
    // a fault rule for "5" fits because one is enough.
    return every ? std::all_of(found.begin(), found.end(), matches)
                 : std::any_of(found.begin(), found.end(), matches);
}

}  // namespace

std::string firstText(const std::string& body, const std::string& pointer) {
    const auto document = nlohmann::json::parse(body, nullptr, false);
    for (const auto* value : valuesAt(document, pointer)) {
        if (std::string text = asText(*value); !text.empty()) {
            return text;
        }
    }
    return {};
}

ProviderVerdict judge(const ProviderDescription& d, int status, const std::string& body) {
    ProviderVerdict verdict;
    if (d.errorPointers.empty()) {
        verdict.words = utf8::printablePrefix(body);
    }
    for (const auto& pointer : d.errorPointers) {
        if (verdict.words.empty()) {
            verdict.words = utf8::printablePrefix(firstText(body, pointer));
        }
    }
    // An answer that is no JSON (a server's or a proxy's error page) speaks for itself.
    if (verdict.words.empty() && !nlohmann::json::accept(body)) {
        verdict.words = utf8::printablePrefix(body);
    }
    if (fits(d.success, status, body, true)) {
        verdict.kind = ProviderVerdict::Kind::Accepted;
        verdict.words.clear();
        if (!d.idPointer.empty()) {
            verdict.id = firstText(body, d.idPointer);
        }
        return verdict;
    }
    // The first rule that fits wins, so their order in the description matters. They come before
    // the status fallback: a 401 that fits a balance rule is a Balance fault.
    for (const auto& rule : d.faults) {
        if (fits(rule.when, status, body, false)) {
            verdict.kind = ProviderVerdict::Kind::Fault;
            verdict.fault = rule.fault;
            return verdict;
        }
    }
    if (status == 401 || status == 403) {
        verdict.kind = ProviderVerdict::Kind::Fault;
        verdict.fault = ProviderFault::Credentials;
    } else if (status >= 400) {
        // fault keeps its default, Other. A status below 400 that fitted nothing stays NoRule, as
        // the message may have gone out.
        verdict.kind = ProviderVerdict::Kind::Fault;
    }
    return verdict;
}

std::string verdictText(const ProviderVerdict& verdict, int status) {
    std::string text;
    if (verdict.kind == ProviderVerdict::Kind::NoRule) {
        text = PARLINO_TR_NOOP("Messages",
                               "Ответ провайдера не подходит ни под одно правило его описания; "
                               "SMS могло уйти: проверьте отчёт провайдера, прежде чем "
                               "отправлять его снова");
    } else {
        switch (verdict.fault) {
            case ProviderFault::Credentials:
                text = PARLINO_TR_NOOP("Messages",
                                       "Провайдер не принял имя, пароль или ключ: проверьте их в "
                                       "окне «Настройка провайдера»");
                break;
            case ProviderFault::Number:
                text = PARLINO_TR_NOOP("Messages", "Провайдер не принял номер получателя");
                break;
            case ProviderFault::Balance:
                text = PARLINO_TR_NOOP("Messages",
                                       "Провайдер не отправил SMS: на счёте не хватает средств");
                break;
            case ProviderFault::Other:
                text = composed::fill(composed::kProviderStatus, {std::to_string(status)});
                break;
        }
    }
    return verdict.words.empty()
               ? text
               : text + "\n" + composed::fill(composed::kServerSaid, {verdict.words});
}

}  // namespace gates
