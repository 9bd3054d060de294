#include "settings/logic/settings_io.h"

#include <functional>
#include <optional>
#include <tuple>

namespace settings_io {
namespace {

// The first value of each part written together; a value of no part is read on its own.
constexpr const char* kMain = "LastPhone";
constexpr const char* kProxy = "Proxy";
constexpr const char* kSmtp = "SmtpSecurity";
constexpr const char* kPhone = "PhoneUrl";
constexpr const char* kAlone = nullptr;

// The kinds of value. Field is the setting's member, or a function that gives it.
template <class Field>
struct Text {
    const char* name;
    const char* part;
    Field field;
    const char* missing = "";  // for a value absent, or of another type, where its part is read
};

// Always read: an empty address would leave the gate unusable for good.
template <class Field>
struct Host {
    const char* name;
    Field field;
    const char* fallback;
};

// Any non-zero number is on.
template <class Field>
struct Flag {
    const char* name;
    const char* part;
    Field field;
    bool missing = false;  // as Text's
};

template <class Field>
struct Number {
    const char* name;
    const char* part;
    Field field;
};

// An item index; a number beyond last reads as the first item.
template <class Field, class Choice>
struct Index {
    const char* name;
    const char* part;
    Field field;
    Choice last;
};

// Sealed before it is stored; Kept is the blob this run could not open.
template <class Field, class Kept>
struct Password {
    const char* name;
    const char* part;
    Field field;
    Kept kept;
    const char* notSaved;
};

// Spelt out for compilers without deduction for aggregates (clang before 17).
template <class Field>
Text(const char*, const char*, Field) -> Text<Field>;
template <class Field>
Text(const char*, const char*, Field, const char*) -> Text<Field>;
template <class Field>
Host(const char*, Field, const char*) -> Host<Field>;
template <class Field>
Flag(const char*, const char*, Field) -> Flag<Field>;
template <class Field>
Flag(const char*, const char*, Field, bool) -> Flag<Field>;
template <class Field>
Number(const char*, const char*, Field) -> Number<Field>;
template <class Field, class Choice>
Index(const char*, const char*, Field, Choice) -> Index<Field, Choice>;
template <class Field, class Kept>
Password(const char*, const char*, Field, Kept, const char*) -> Password<Field, Kept>;

// A value of the SMTP login that the settings hold.
template <auto member>
constexpr auto smtpField = [](auto& settings) -> auto& {
    return settings.SmtpLogin.*member;
};

constexpr Index kLanguage{"Language", kAlone, &Settings::Language, LanguageChoice::English};

// Every value, in the order written.
constexpr auto kValues = std::tuple{
    Text{"LastPhone", kMain, &Settings::LastPhone},
    Text{"Email", kMain, &Settings::Email},
    Text{"SMTP", kMain, &Settings::SMTP},
    Text{"Provide", kMain, &Settings::Provide},
    Number{"Gate", kMain, &Settings::Gate},
    Text{"LastS", kMain, &Settings::LastS},
    Flag{"Tray", kMain, &Settings::Tray},
    Flag{"Numeric", kMain, &Settings::Numeric},
    Text{"Proxy", kProxy, &Settings::Proxy},
    Text{"Port", kProxy, &Settings::Port},
    Text{"User", kProxy, &Settings::User},
    Password{"Pass", kProxy, &Settings::Pass, &Settings::KeptPass, kPassNotSaved},
    Flag{"Automatic", kMain, &Settings::Automatic},
    Host{"KyivstarHost", &Settings::KyivstarHost, defaults::kKyivstarHost},
    Host{"OrbisHost", &Settings::OrbisHost, defaults::kOrbisHost},
    Index{"SmtpSecurity", kSmtp, smtpField<&net::SmtpLogin::security>, smtp::Security::Tls},
    Text{"SmtpPort", kSmtp, smtpField<&net::SmtpLogin::port>},
    Text{"SmtpUser", kSmtp, smtpField<&net::SmtpLogin::user>},
    Password{"SmtpPass", kSmtp, smtpField<&net::SmtpLogin::password>, &Settings::KeptSmtpPass,
             kSmtpPassNotSaved},
    Text{"SmtpCaFile", kSmtp, smtpField<&net::SmtpLogin::caFile>},
    Flag{"Journal", kMain, &Settings::Journal, true},
    Number{"JournalDays", kMain, &Settings::JournalDays},
    Text{"PhoneUrl", kPhone, &Settings::PhoneUrl},
    Text{"PhoneUser", kPhone, &Settings::PhoneUser, defaults::kPhoneUser},
    Password{"PhonePass", kPhone, &Settings::PhonePass, &Settings::KeptPhonePass,
             kPhonePassNotSaved},
    Text{"PhoneCaFile", kPhone, &Settings::PhoneCaFile},
    kLanguage,
    Flag{"HighContrast", "HighContrast", &Settings::HighContrast},
};

struct Reading {
    const RegKey& key;
    PasswordProtection* passwords;
    Settings& settings;

    bool has(const char* part) const { return part == kAlone || key.has(part); }
};

struct Writing {
    RegKey& key;
    PasswordProtection& passwords;
    const Settings& settings;
    std::string notice;
};

template <class Field>
void read(const Text<Field>& value, Reading& r) {
    if (r.has(value.part)) {
        std::invoke(value.field, r.settings) = r.key.string(value.name).value_or(value.missing);
    }
}

template <class Field>
void write(const Text<Field>& value, Writing& w) {
    w.key.set(value.name, std::invoke(value.field, w.settings));
}

template <class Field>
void read(const Host<Field>& value, Reading& r) {
    std::string host = r.key.string(value.name).value_or("");
    std::invoke(value.field, r.settings) = host.empty() ? value.fallback : std::move(host);
}

template <class Field>
void write(const Host<Field>& value, Writing& w) {
    w.key.set(value.name, std::invoke(value.field, w.settings));
}

template <class Field>
void read(const Flag<Field>& value, Reading& r) {
    if (r.has(value.part)) {
        std::invoke(value.field, r.settings) =
            r.key.dword(value.name).value_or(value.missing ? 1 : 0) != 0;
    }
}

template <class Field>
void write(const Flag<Field>& value, Writing& w) {
    w.key.set(value.name, std::uint32_t{std::invoke(value.field, w.settings) ? 1u : 0u});
}

template <class Field>
void read(const Number<Field>& value, Reading& r) {
    if (r.has(value.part)) {
        std::invoke(value.field, r.settings) = r.key.dword(value.name).value_or(0);
    }
}

template <class Field>
void write(const Number<Field>& value, Writing& w) {
    w.key.set(value.name, std::uint32_t{std::invoke(value.field, w.settings)});
}

template <class Field, class Choice>
void read(const Index<Field, Choice>& value, Reading& r) {
    if (r.has(value.part)) {
        const std::uint32_t stored = r.key.dword(value.name).value_or(0);
        std::invoke(value.field, r.settings) = stored <= static_cast<std::uint32_t>(value.last)
                                                   ? static_cast<Choice>(stored)
                                                   : Choice{};
    }
}

template <class Field, class Choice>
void write(const Index<Field, Choice>& value, Writing& w) {
    w.key.set(value.name, static_cast<std::uint32_t>(std::invoke(value.field, w.settings)));
}

// A binary value is unprotected, and one that cannot be is kept as it was; a
// string (an older version's) is taken as it is.
template <class Field, class Kept>
void read(const Password<Field, Kept>& value, Reading& r) {
    if (!r.has(value.part)) {
        return;
    }
    std::string& pass = std::invoke(value.field, r.settings);
    std::optional<std::string>& kept = std::invoke(value.kept, r.settings);
    if (auto blob = r.key.binary(value.name)) {
        auto opened =
            blob->empty() ? std::optional<std::string>("") : r.passwords->unprotect(*blob);
        if (opened) {
            pass = std::move(*opened);
        } else {
            kept = std::move(*blob);
        }
    } else {
        pass = r.key.string(value.name).value_or("");
    }
}

// The kept blob, or the password protected; a password that cannot be is dropped.
template <class Field, class Kept>
void write(const Password<Field, Kept>& value, Writing& w) {
    const std::string& pass = std::invoke(value.field, w.settings);
    std::optional<std::string> blob = std::invoke(value.kept, w.settings);
    if (!blob) {
        blob = pass.empty() ? std::optional<std::string>("") : w.passwords.protect(pass);
    }
    w.key.set(value.name, RegKey::Binary{blob.value_or("")});
    if (!blob) {
        w.notice += (w.notice.empty() ? "" : "\n") + std::string(value.notSaved);
    }
}

}  // namespace

Stored read(const RegKey& key, PasswordProtection& passwords) {
    Stored stored;
    Reading r{key, &passwords, stored.settings};
    std::apply([&r](const auto&... value) { (read(value, r), ...); }, kValues);
    stored.earlierRun = key.has(kMain);
    return stored;
}

LanguageChoice readLanguage(const RegKey& key) {
    Settings settings;
    Reading r{key, nullptr, settings};
    read(kLanguage, r);
    return settings.Language;
}

std::string write(RegKey& key, const Settings& settings, PasswordProtection& passwords) {
    Writing w{key, passwords, settings, {}};
    std::apply([&w](const auto&... value) { (write(value, w), ...); }, kValues);
    return w.notice;
}

}  // namespace settings_io
