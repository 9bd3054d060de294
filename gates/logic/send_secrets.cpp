/*
 * Collects the passwords one send will carry and hides them in text to be kept or shown.
 * sendSecrets joins the sealed names of the gate's row with the row's own sealed settings and
 * looks each one up in the settings. Its result splits in two: texts goes to masked and
 * maskedWords, unopened to emptyPasswordRefusal.
 */
#include "gates/logic/send_secrets.h"

#include <algorithm>

#include "common/composed.h"
#include "common/cp1251.h"

namespace gates {

namespace {

struct SealedValue {
    std::string clear;
    std::optional<std::string> kept;
};

// The two fixed names come first, then the settings' own map; a name found in neither gives an
// empty value without kept, which adds nothing to texts or unopened.
SealedValue valueOf(const Sealed& sealed, const Settings& s) {
    if (sealed == kProxyPass) {
        return {s.Pass, s.KeptPass};
    }
    if (sealed == kSmtpPass) {
        return {s.SmtpLogin.password, s.KeptSmtpPass};
    }
    const auto own = s.own.find(sealed.name);
    return own == s.own.end() ? SealedValue{} : SealedValue{own->second.text, own->second.kept};
}

// An ASCII password is the same in Windows-1251 and in UTF-8, so it is listed once.
void add(std::vector<std::string>& texts, std::string text) {
    if (!text.empty() && std::find(texts.begin(), texts.end(), text) == texts.end()) {
        texts.push_back(std::move(text));
    }
}

}  // namespace

SendSecrets sendSecrets(const GateRow& row, const Settings& settings) {
    GateSecrets declared = row.secrets(settings);
    for (const OwnSetting& own : row.own) {
        if (own.kind == OwnKind::Sealed) {
            declared.sealed.push_back({own.name, own.owner});
        }
    }
    SendSecrets secrets;
    for (const Sealed& sealed : declared.sealed) {
        const SealedValue value = valueOf(sealed, settings);
        // A value in kept marks the password as unopened, whatever clear holds.
        if (value.kept) {
            secrets.unopened.push_back(sealed);
        }
        add(secrets.texts, value.clear);
        add(secrets.texts, cp1251::toUtf8(value.clear));
    }
    for (const auto& written : declared.written) {
        add(secrets.texts, written);
    }
    return secrets;
}

std::optional<std::string> emptyPasswordRefusal(const SendSecrets& secrets) {
    if (secrets.unopened.empty()) {
        return std::nullopt;
    }
    return composed::fill(composed::kKeptPasswordUnopened, {secrets.unopened.front().owner});
}

std::string masked(std::string text, const std::vector<std::string>& secrets) {
    // The longest first: a shorter one inside it would leave the rest showing.
    std::vector<std::string_view> longestFirst(secrets.begin(), secrets.end());
    // With "abc" and "abcd", masking "abc" first would turn "abcd" into "***d".
    std::stable_sort(longestFirst.begin(), longestFirst.end(),
                     [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
    for (std::string_view secret : longestFirst) {
        if (secret.empty()) {
            continue;
        }
        // The search goes on after the mask, so a secret such as "*" is not found again inside it
        // and the loop ends.
        for (auto at = text.find(secret); at != std::string::npos;
             at = text.find(secret, at + kMask.size())) {
            text.replace(at, secret.size(), kMask);
        }
    }
    return text;
}

std::string maskedWords(std::string text, const std::vector<std::string>& secrets) {
    text = masked(std::move(text), secrets);
    constexpr std::string_view kHeader = "authorization:";
    for (std::size_t at = 0; at + kHeader.size() <= text.size(); ++at) {
        if (!cp1251::startsWithIgnoringCase(std::string_view(text).substr(at), kHeader)) {
            continue;
        }
        const std::size_t value = at + kHeader.size();
        // With no line break left, npos is cut down to the end of the text. "Authorization: Basic
        // abc" becomes "Authorization: ***", and the lines after it stay.
        const std::size_t end = std::min(text.find_first_of("\r\n", value), text.size());
        text.replace(value, end - value, std::string(" ") + std::string(kMask));
        at = value;
    }
    return text;
}

}  // namespace gates
