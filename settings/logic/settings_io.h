#pragma once

#include <span>
#include <string>

#include "common/tr_mark.h"
#include "platform/logic/password_protection.h"
#include "platform/logic/reg_key.h"
#include "settings/logic/settings.h"

// The whole settings key read at start-up and written at close, from one
// list of its values.
namespace settings_io {

// What the key holds: the values of Settings and the gates' own (own, as
// their rows declare them). A part an earlier run wrote together is read
// only when its first value is present ("LastPhone" for the main window's
// and the Options dialog's values, "Proxy", "SmtpSecurity", and a gate's
// own part); otherwise each of its values keeps its default. Within a part
// a missing value, or one of another type, reads as empty, off or 0,
// "Journal" as on and a gate's own value as it declares. A number outside
// its choices ("SmtpSecurity", "Language", a gate's item) reads as the
// first; the gate table maps "Gate". An empty gateway host reads as the
// default. A binary password is unprotected; one that cannot be reads as
// empty, its blob kept. A string password (an older version's) is taken as
// it is.
struct Stored {
    Settings settings;
    // "LastPhone" is present: the main window takes its tray mode from the key.
    bool earlierRun = false;
};
Stored read(const RegKey& key, PasswordProtection& passwords, std::span<const OwnSetting> own);

// The language chosen, read at start-up before any window, as read() reads it.
LanguageChoice readLanguage(const RegKey& key);

// Every value in the list's order: LastPhone, Email, SMTP, Provide, Gate,
// LastS, Tray, Numeric, Proxy, Port, User, Pass, Automatic, KyivstarHost,
// OrbisHost, SmtpSecurity, SmtpPort, SmtpUser, SmtpPass, SmtpCaFile, Journal,
// JournalDays, the gates' own values in own's order, Language, HighContrast
// (read only where present).
// "Pass", "SmtpPass" and a gate's sealed values only ever in protected form:
// a kept blob as it was, an empty password as an empty blob. A password that
// cannot be protected (no master key to be had) is dropped rather than
// stored in the clear, and write returns what the user must be told of it
// (empty when all is kept).
std::string write(RegKey& key, const Settings& settings, PasswordProtection& passwords,
                  std::span<const OwnSetting> own);

inline constexpr const char* kPassNotSaved = PARLINO_TR_NOOP(
    "Messages", "Пароль прокси-сервера не сохранён: ключ для его защиты недоступен");
inline constexpr const char* kSmtpPassNotSaved =
    PARLINO_TR_NOOP("Messages", "Пароль SMTP-сервера не сохранён: ключ для его защиты недоступен");

}  // namespace settings_io
