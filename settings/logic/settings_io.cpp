/*
 * Loads and stores the program's settings through tables that describe each value by its stored
 * name, its part and the member that holds it. Overloads of read and write, one pair for each kind
 * of value, do the work on a single entry; the public functions walk kValues, then the gates' own
 * values, then kLastValues. Reading leaves the initial value in place where a part is absent,
 * while writing stores every value regardless of parts. The gates' own values are turned into the
 * same kinds by visitOwn, which needs withOwnDefaults to have run first.
 */
#include "settings/logic/settings_io.h"

#include <functional>
#include <optional>
#include <span>
#include <tuple>

namespace settings_io {
namespace {

// The first value of each part written together; a value of no part is read on its own.
constexpr const char* kMain = "LastPhone";
constexpr const char* kProxy = "Proxy";
constexpr const char* kSmtp = "SmtpSecurity";
// A null part, which a gate's own setting may also carry, makes Reading::has answer yes without
// asking the key.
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
    std::uint32_t missing = 0;  // as Text's
};

// An item index; a number beyond last reads as the first item.
template <class Field, class Choice>
struct Index {
    const char* name;
    const char* part;
    Field field;
    // The highest valid item, itself included; for a gate's own item it is a plain number instead
    // of an enumerator.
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
template <class Field>
Number(const char*, const char*, Field, std::uint32_t) -> Number<Field>;
template <class Field, class Choice>
Index(const char*, const char*, Field, Choice) -> Index<Field, Choice>;
template <class Field, class Kept>
Password(const char*, const char*, Field, Kept, const char*) -> Password<Field, Kept>;

// A value of the SMTP login that the settings hold.
template <auto member>
constexpr auto smtpField = [](auto& settings) -> auto& {
    // One member pointer cannot reach from Settings into SmtpLogin, so a function does it. It
    // returns a reference, which read assigns through and write gets as const.
    return settings.SmtpLogin.*member;
};

// Named apart from the tuple because readLanguage reads this entry alone.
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
    Number{"RecipientPause", kMain, &Settings::RecipientPause},
    Text{"NoNameText", kMain, &Settings::NoNameText},
};

// Written after the gates' own values; "HighContrast" read only where present.
constexpr auto kLastValues =
    std::tuple{kLanguage, Flag{"HighContrast", "HighContrast", &Settings::HighContrast}};

// Holds references, so the key and the settings must outlive it. Only the Password overload uses
// passwords, which may be null where no such value is read.
struct Reading {
    const RegKey& key;
    PasswordProtection* passwords;
    Settings& settings;

    bool has(const char* part) const { return part == kAlone || key.has(part); }
};

// The settings are const here; what could not be sealed is gathered in notice, one line for each
// such password.
struct Writing {
    RegKey& key;
    PasswordProtection& passwords;
    const Settings& settings;
    std::string notice;
};

template <class Field>
void read(const Text<Field>& value, Reading& r) {
    if (r.has(value.part)) {
        // Two different defaults meet here. Without LastPhone in the key, Email keeps the address
        // Settings starts with; with LastPhone present but Email absent, it becomes the entry's
        // missing text, which is empty. A stored empty text stays empty.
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
    // Unlike a Text, a stored empty string is replaced too, and no part is asked for.
    std::invoke(value.field, r.settings) = host.empty() ? value.fallback : std::move(host);
}

template <class Field>
void write(const Host<Field>& value, Writing& w) {
    w.key.set(value.name, std::invoke(value.field, w.settings));
}

template <class Field>
void read(const Flag<Field>& value, Reading& r) {
    if (r.has(value.part)) {
        // The comparison gives a bool, which suits all the fields used: a plain bool, a gate's
        // number, where a stored 5 becomes 1, and a StoredSwitch, whose assignment marks it as
        // chosen. HighContrast names itself as its part, so an absent value leaves the switch
        // unset. Journal has missing set to true, so it reads as on when LastPhone is there
        // without it.
        std::invoke(value.field, r.settings) =
            r.key.dword(value.name).value_or(value.missing ? 1 : 0) != 0;
    }
}

template <class Field>
void write(const Flag<Field>& value, Writing& w) {
    // The condition also accepts StoredSwitch, whose conversion to bool is explicit and would not
    // happen in a plain initialisation.
    w.key.set(value.name, std::uint32_t{std::invoke(value.field, w.settings) ? 1u : 0u});
}

template <class Field>
void read(const Number<Field>& value, Reading& r) {
    if (r.has(value.part)) {
        std::invoke(value.field, r.settings) = r.key.dword(value.name).value_or(value.missing);
    }
}

template <class Field>
void write(const Number<Field>& value, Writing& w) {
    // The braces make a field whose type could lose its value in the conversion a compile error.
    w.key.set(value.name, std::uint32_t{std::invoke(value.field, w.settings)});
}

template <class Field, class Choice>
void read(const Index<Field, Choice>& value, Reading& r) {
    if (r.has(value.part)) {
        const std::uint32_t stored = r.key.dword(value.name).value_or(0);
        // Checked before the cast, so that no value outside the enumeration gets into the
        // settings. With LanguageChoice::English as last, a stored 3 is English and a stored 4
        // gives System, the zero item.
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
    // An empty blob stands for an empty password, as write stores it, and is not passed to
    // unprotect.
    if (auto blob = r.key.binary(value.name)) {
        auto opened =
            blob->empty() ? std::optional<std::string>("") : r.passwords->unprotect(*blob);
        if (opened) {
            pass = std::move(*opened);
        } else {
            // The password keeps its initial value, and the blob waits in kept for write to store
            // it again unchanged.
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
    // The kept blob takes precedence over the password, so a caller that wants a new password
    // stored must clear kept first. It is copied because the settings are const.
    std::optional<std::string> blob = std::invoke(value.kept, w.settings);
    if (!blob) {
        blob = pass.empty() ? std::optional<std::string>("") : w.passwords.protect(pass);
    }
    // When protect fails, an empty blob replaces the stored one, so the next read gives an empty
    // password. The test below still sees that blob has no value and adds the notice.
    w.key.set(value.name, RegKey::Binary{blob.value_or("")});
    if (!blob) {
        // The text is built from a plain pointer that must not be null, so a gate's Sealed setting
        // has to declare notSaved.
        w.notice += (w.notice.empty() ? "" : "\n") + std::string(value.notSaved);
    }
}

// A gate's own value as one of the kinds above; the settings hold each
// declared one (withOwnDefaults) while it is read or written.
template <class Visit>
void visitOwn(const OwnSetting& own, Visit&& visit) {
    const char* name = own.name;
    const auto slot = [name](auto& settings) -> auto& {
        // at works on const settings too, which operator[] would not, and throws if the name was
        // not put in beforehand. The generic parameter lets the same accessor serve reading and
        // writing.
        return settings.own.at(name);
    };
    const auto text = [slot](auto& settings) -> auto& {
        return slot(settings).text;
    };
    const auto number = [slot](auto& settings) -> auto& {
        return slot(settings).number;
    };
    const auto kept = [slot](auto& settings) -> auto& {
        return slot(settings).kept;
    };
    switch (own.kind) {
        case OwnKind::Text:
            visit(Text{name, own.part, text, own.missing});
            return;
        case OwnKind::Host:
            visit(Host{name, text, own.missing});
            return;
        case OwnKind::Number:
            visit(Number{name, own.part, number, own.number});
            return;
        case OwnKind::Flag:
            visit(Flag{name, own.part, number, own.number != 0});
            return;
        case OwnKind::Item:
            // For an item, number is the last valid index and not a default: with number 2, a
            // stored 3 or a missing value reads as 0.
            visit(Index{name, own.part, number, own.number});
            return;
        case OwnKind::Sealed:
            visit(Password{name, own.part, text, kept, own.notSaved});
            return;
    }
}

void withOwnDefaults(Settings& settings, std::span<const OwnSetting> own) {
    for (const OwnSetting& setting : own) {
        // Leaves a value that is already there untouched, so only the gaps are filled.
        settings.own.try_emplace(setting.name, missingValue(setting));
    }
}

}  // namespace

Stored read(const RegKey& key, PasswordProtection& passwords, std::span<const OwnSetting> own) {
    Stored stored;
    // Has to come before visitOwn, whose accessors look the names up, and it also supplies what
    // remains when a part is absent.
    withOwnDefaults(stored.settings, own);
    Reading r{key, &passwords, stored.settings};
    const auto readOne = [&r](const auto& value) { read(value, r); };
    // The comma fold visits the tuple from left to right, so the table's order is the order of
    // access.
    std::apply([&](const auto&... value) { (readOne(value), ...); }, kValues);
    for (const OwnSetting& setting : own) {
        visitOwn(setting, readOne);
    }
    std::apply([&](const auto&... value) { (readOne(value), ...); }, kLastValues);
    // LastPhone is written at every save, even when empty, so its presence tells that settings
    // were saved before.
    stored.earlierRun = key.has(kMain);
    return stored;
}

LanguageChoice readLanguage(const RegKey& key) {
    Settings settings;
    // No password protection is needed, as an Index entry does not touch it. A key without the
    // value gives LanguageChoice::System.
    Reading r{key, nullptr, settings};
    read(kLanguage, r);
    return settings.Language;
}

std::string write(RegKey& key, const Settings& settings, PasswordProtection& passwords,
                  std::span<const OwnSetting> own) {
    // A copy, because the caller's settings are const and may lack some of the declared values;
    // these are then stored with their defaults. Values in the map that own does not declare are
    // not written.
    Settings complete = settings;
    withOwnDefaults(complete, own);
    Writing w{key, passwords, complete, {}};
    const auto writeOne = [&w](const auto& value) { write(value, w); };
    std::apply([&](const auto&... value) { (writeOne(value), ...); }, kValues);
    for (const OwnSetting& setting : own) {
        visitOwn(setting, writeOne);
    }
    std::apply([&](const auto&... value) { (writeOne(value), ...); }, kLastValues);
    // Empty when no password had to be dropped.
    return w.notice;
}

}  // namespace settings_io
