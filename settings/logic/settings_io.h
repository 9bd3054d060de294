#pragma once

#include <string>

#include "common/tr_mark.h"
#include "platform/logic/password_protection.h"
#include "platform/logic/reg_key.h"
#include "settings/logic/settings.h"

// The whole settings key read at start-up and written at close, from one
// list of its values.
namespace settings_io {

// What the key holds. A part an earlier run wrote together is read only when
// its first value is present ("LastPhone" for the main window's and the
// Options dialog's values, "Proxy", "SmtpSecurity", "PhoneUrl"); otherwise
// each of its values keeps the default of Settings. Within a part a missing
// value, or one of another type, reads as empty, off or 0, "Journal" as on
// and "PhoneUser" as the default. A number outside its choices
// ("SmtpSecurity", "Language") reads as the first; the gate table maps
// "Gate". An empty gateway host reads as the default. A binary password is
// unprotected; one that cannot be reads as empty, its blob kept in Kept*. A
// string password (an older version's) is taken as it is.
struct Stored {
    Settings settings;
    // "LastPhone" is present: the main window takes its tray mode from the key.
    bool earlierRun = false;
};
Stored read(const RegKey& key, PasswordProtection& passwords);

// The language chosen, read at start-up before any window, as read() reads it.
LanguageChoice readLanguage(const RegKey& key);

// Every value in the list's order: LastPhone, Email, SMTP, Provide, Gate,
// LastS, Tray, Numeric, Proxy, Port, User, Pass, Automatic, KyivstarHost,
// OrbisHost, SmtpSecurity, SmtpPort, SmtpUser, SmtpPass, SmtpCaFile, Journal,
// JournalDays, PhoneUrl, PhoneUser, PhonePass, PhoneCaFile, Language,
// HighContrast (read only where present).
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
