#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/logic/smtp_login.h"
#include "settings/logic/language.h"

// What the Options dialog shows until settings have been saved once, the web
// gateways' addresses until the user sets others in the settings file, and
// the user name the phone's gateway app gives by default.
namespace defaults {
inline constexpr const char* kEmail = "user@example.com";
inline constexpr const char* kSmtpHost = "localhost";
inline constexpr const char* kKyivstarHost = "sms.kyivstar.net";
inline constexpr const char* kOrbisHost = "sms.orbis-site.com";
inline constexpr const char* kPhoneUser = "sms";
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
    // The gateway app on the user's phone ("Настройка телефона").
    std::string PhoneUrl;
    std::string PhoneUser = defaults::kPhoneUser;
    std::string PhonePass;
    std::optional<std::string> KeptPhonePass;  // as KeptPass
    std::string PhoneCaFile;
    // "Язык интерфейса", taken at the next start.
    LanguageChoice Language = LanguageChoice::System;
    // "Контрастное оформление"; until stored, what the desktop asks for.
    StoredSwitch HighContrast;
};
