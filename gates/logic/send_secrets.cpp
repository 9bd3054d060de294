#include "gates/logic/send_secrets.h"

#include <algorithm>

#include "common/composed.h"
#include "common/cp1251.h"
#include "common/tr_mark.h"

namespace gates {

namespace {

struct SealedValue {
    const std::string& clear;
    const std::optional<std::string>& kept;
};

SealedValue valueOf(Sealed sealed, const Settings& s) {
    switch (sealed) {
        case Sealed::ProxyPass:
            return {s.Pass, s.KeptPass};
        case Sealed::SmtpPass:
            return {s.SmtpLogin.password, s.KeptSmtpPass};
        case Sealed::PhonePass:
            break;
    }
    return {s.PhonePass, s.KeptPhonePass};
}

void add(std::vector<std::string>& texts, std::string text) {
    if (!text.empty() && std::find(texts.begin(), texts.end(), text) == texts.end()) {
        texts.push_back(std::move(text));
    }
}

}  // namespace

SendSecrets sendSecrets(const GateRow& row, const Settings& settings) {
    const GateSecrets declared = row.secrets(settings);
    SendSecrets secrets;
    for (Sealed sealed : declared.sealed) {
        const SealedValue value = valueOf(sealed, settings);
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

const char* ownerOf(Sealed sealed) {
    switch (sealed) {
        case Sealed::ProxyPass:
            return PARLINO_TR_NOOP("Messages", "прокси-сервера");
        case Sealed::SmtpPass:
            return PARLINO_TR_NOOP("Messages", "SMTP-сервера");
        case Sealed::PhonePass:
            break;
    }
    return PARLINO_TR_NOOP("Messages", "телефона");
}

std::optional<std::string> emptyPasswordRefusal(const SendSecrets& secrets) {
    if (secrets.unopened.empty()) {
        return std::nullopt;
    }
    return composed::fill(composed::kKeptPasswordUnopened, {ownerOf(secrets.unopened.front())});
}

std::string masked(std::string text, const std::vector<std::string>& secrets) {
    // The longest first: a shorter one inside it would leave the rest showing.
    std::vector<std::string_view> longestFirst(secrets.begin(), secrets.end());
    std::stable_sort(longestFirst.begin(), longestFirst.end(),
                     [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
    for (std::string_view secret : longestFirst) {
        if (secret.empty()) {
            continue;
        }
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
        const std::size_t end = std::min(text.find_first_of("\r\n", value), text.size());
        text.replace(value, end - value, std::string(" ") + std::string(kMask));
        at = value;
    }
    return text;
}

}  // namespace gates
