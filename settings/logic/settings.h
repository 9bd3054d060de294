#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "net/logic/smtp_login.h"
#include "settings/logic/language.h"
#include "settings/logic/own_setting.h"

// What the Options dialog shows until settings have been saved once, and the
// web gateways' addresses until the user sets others in the settings file.
namespace defaults {
inline constexpr const char* kEmail = "user@example.com";
inline constexpr const char* kSmtpHost = "localhost";
inline constexpr const char* kKyivstarHost = "sms.kyivstar.net";
inline constexpr const char* kOrbisHost = "sms.orbis-site.com";
}  // namespace defaults

// A switch that stays unset until the user's choice is stored.
struct StoredSwitch {
    std::optional<bool> chosen;
    StoredSwitch& operator=(bool on) {
        chosen = on;
        return *this;
    }
    explicit operator bool() const { return chosen.value_or(false); }
};

// Every setting of the run, named as its stored value, with what a run shows
// before any was saved. Texts are Windows-1251. The forms hold the live
// values in their controls; this is what they hand to the store at close and
// to the senders at a send.
struct Settings {
    // The stored index of the gate's row; the gate table maps it to its row.
    std::uint32_t Gate = 0;
    std::string LastPhone;
    std::string Provide;
    std::string Email = defaults::kEmail;
    std::string SMTP = defaults::kSmtpHost;
    bool Tray = false;
    bool Numeric = false;
    bool Automatic = false;
    std::string Proxy;
    std::string Port;
    std::string User;
    std::string Pass;
    // A sealed "Pass" that this run could not open (the key out of reach):
    // written back as it was read until the user confirms a new password.
    std::optional<std::string> KeptPass;
    std::string LastS;
    std::string KyivstarHost = defaults::kKyivstarHost;
    std::string OrbisHost = defaults::kOrbisHost;
    // The mail server's encryption and sign-in ("Настройка SMTP"), stored as
    // SmtpSecurity, SmtpPort, SmtpUser, SmtpPass and SmtpCaFile.
    net::SmtpLogin SmtpLogin;
    std::optional<std::string> KeptSmtpPass;  // as KeptPass
    // The journal of sent messages: kept at all, and for how many days (0: always).
    bool Journal = true;
    std::uint32_t JournalDays = 0;
    // "Пауза между получателями" of a send to several numbers, in seconds.
    std::uint32_t RecipientPause = 0;
    // "Текст вместо имени": what "{имя}" becomes for a recipient without a
    // contact; empty: the placeholder goes, with one blank before it.
    std::string NoNameText;
    // The gates' own values by name (their rows declare them); one not here
    // reads as its default (ownValue).
    std::map<std::string, OwnValue, std::less<>> own;
    // "Язык интерфейса", taken at the next start.
    LanguageChoice Language = LanguageChoice::System;
    // "Контрастное оформление"; until stored, what the desktop asks for.
    StoredSwitch HighContrast;
};

// A gate's own value that the settings hold, or its default.
inline OwnValue ownValue(const Settings& settings, const OwnSetting& setting) {
    const auto found = settings.own.find(setting.name);
    return found == settings.own.end() ? missingValue(setting) : found->second;
}

inline std::string ownText(const Settings& settings, const OwnSetting& setting) {
    return ownValue(settings, setting).text;
}

inline void setOwnText(Settings& settings, const OwnSetting& setting, std::string text) {
    settings.own.try_emplace(setting.name, missingValue(setting)).first->second.text =
        std::move(text);
}

// A dialog's own values, each as from holds it or its default, into to.
inline void copyOwnValues(std::span<const OwnSetting> settings, const Settings& from,
                          Settings& to) {
    for (const OwnSetting& setting : settings) {
        to.own[setting.name] = ownValue(from, setting);
    }
}
