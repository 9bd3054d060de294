#pragma once

#include <optional>

#include <string>
#include "common/tr_mark.h"

#include "common/tr_mark.h"
#include "platform/logic/password_protection.h"
#include "platform/logic/reg_key.h"
#include "settings/logic/settings.h"

// What each window reads from the settings key when it is created, and the
// whole record written at close.
namespace settings_io {

// The main window's part; present only when "LastPhone" marks a key written
// by an earlier run.
struct MainPart {
    std::string LastPhone;
    std::string Provide;
    std::optional<TGate> Gate;  // absent for a value outside 0..3 or of another type
    bool Tray = false;
    std::optional<std::string> LastS;
};
std::optional<MainPart> readMain(const RegKey& key);

// The web gateways' addresses, read whenever present.
std::string readKyivstarHost(const RegKey& key);
std::string readOrbisHost(const RegKey& key);

// The Options dialog's part, under the same marker.
struct OptionsPart {
    std::string Email;
    std::string SMTP;
    bool Tray = false;
    bool Numeric = false;
    bool Automatic = false;
    std::optional<TGate> Gate;
    // On unless stored off.
    bool Journal = true;
    std::uint32_t JournalDays = 0;
};
std::optional<OptionsPart> readOptions(const RegKey& key);

// The language chosen, read at start-up before any window; a value outside
// 0..3 or of another type reads as the system's.
LanguageChoice readLanguage(const RegKey& key);

// The proxy dialog's part, present when "Proxy" exists. A binary "Pass" is
// unprotected; one that cannot be reads as an empty password, its blob kept
// in KeptPass. A string "Pass" is taken as it is.
struct ProxyPart {
    std::string Proxy;
    std::string Port;
    std::string User;
    std::string Pass;
    std::optional<std::string> KeptPass;
};
std::optional<ProxyPart> readProxy(const RegKey& key, PasswordProtection& passwords);

// The SMTP dialog's part, present when "SmtpSecurity" exists; "SmtpPass"
// read as "Pass" is. A security outside 0..2 reads as none.
struct SmtpPart {
    smtp::Security SmtpSecurity = smtp::Security::None;
    std::string SmtpPort;
    std::string SmtpUser;
    std::string SmtpPass;
    std::optional<std::string> KeptSmtpPass;
    std::string SmtpCaFile;
};
std::optional<SmtpPart> readSmtp(const RegKey& key, PasswordProtection& passwords);

// The phone dialog's part, present when "PhoneUrl" exists; "PhonePass" read
// as "Pass" is. An absent "PhoneUser" reads as the default.
struct PhonePart {
    std::string PhoneUrl;
    std::string PhoneUser = defaults::kPhoneUser;
    std::string PhonePass;
    std::optional<std::string> KeptPhonePass;
    std::string PhoneCaFile;
};
std::optional<PhonePart> readPhone(const RegKey& key, PasswordProtection& passwords);

// Every part as the windows read them at start-up, with the values they show
// for what is not stored: the settings a send made now would use.
Settings readAll(const RegKey& key, PasswordProtection& passwords);

// All thirteen values in their order, then KyivstarHost and OrbisHost, then
// SmtpSecurity, SmtpPort, SmtpUser, SmtpPass and SmtpCaFile, then Journal and
// JournalDays, then PhoneUrl, PhoneUser, PhonePass and PhoneCaFile, then Language.
// "Pass", "SmtpPass" and "PhonePass" only ever in protected form: a kept blob as it was,
// an empty password as an empty blob. A password that cannot be protected
// (no master key to be had) is dropped rather than stored in the clear, and
// write returns what the user must be told of it (empty when all is kept).
std::string write(RegKey& key, const Settings& settings, PasswordProtection& passwords);

inline constexpr const char* kPassNotSaved = PARLINO_TR_NOOP(
    "Messages", "Пароль прокси-сервера не сохранён: ключ для его защиты недоступен");
inline constexpr const char* kSmtpPassNotSaved =
    PARLINO_TR_NOOP("Messages", "Пароль SMTP-сервера не сохранён: ключ для его защиты недоступен");
inline constexpr const char* kPhonePassNotSaved =
    PARLINO_TR_NOOP("Messages", "Пароль телефона не сохранён: ключ для его защиты недоступен");

}  // namespace settings_io
