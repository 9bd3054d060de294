#include "settings/logic/settings_io.h"

namespace settings_io {
namespace {

constexpr const char* kMarker = "LastPhone";

std::optional<TGate> gateFrom(std::optional<std::uint32_t> value) {
    if (value && *value <= static_cast<std::uint32_t>(TGate::gtPhone)) {
        return static_cast<TGate>(*value);
    }
    return std::nullopt;
}

// Any non-zero integer is true; a missing value or one of another type is false.
bool boolean(const RegKey& key, const char* name) {
    return key.dword(name).value_or(0) != 0;
}

std::string text(const RegKey& key, const char* name) {
    return key.string(name).value_or("");
}

// An empty address would leave the gate unusable for good, so it reads as the default.
std::string host(const RegKey& key, const char* name, const char* fallback) {
    std::string value = text(key, name);
    return value.empty() ? fallback : value;
}

std::uint32_t dword(bool value) {
    return value ? 1 : 0;
}

// A password as stored: a binary value is unprotected, and one that cannot
// be is kept as it was; a string (an older version's) is taken as it is.
struct StoredPassword {
    std::string pass;
    std::optional<std::string> kept;
};

StoredPassword readPassword(const RegKey& key, const char* name, PasswordProtection& passwords) {
    StoredPassword out;
    if (auto blob = key.binary(name)) {
        auto pass = blob->empty() ? std::optional<std::string>("") : passwords.unprotect(*blob);
        if (pass) {
            out.pass = std::move(*pass);
        } else {
            out.kept = std::move(*blob);
        }
    } else {
        out.pass = text(key, name);
    }
    return out;
}

// Writes the kept blob, or the password protected; false when it could not be.
bool writePassword(RegKey& key, const char* name, const std::string& pass,
                   const std::optional<std::string>& kept, PasswordProtection& passwords) {
    std::optional<std::string> blob = kept;
    if (!blob) {
        blob = pass.empty() ? std::optional<std::string>("") : passwords.protect(pass);
    }
    key.set(name, RegKey::Binary{blob.value_or("")});
    return blob.has_value();
}

}  // namespace

std::optional<MainPart> readMain(const RegKey& key) {
    if (!key.has(kMarker)) {
        return std::nullopt;
    }
    MainPart part;
    part.LastPhone = text(key, "LastPhone");
    part.Provide = text(key, "Provide");
    part.Gate = gateFrom(key.dword("Gate"));
    part.Tray = boolean(key, "Tray");
    if (key.has("LastS")) {
        part.LastS = text(key, "LastS");
    }
    return part;
}

std::string readKyivstarHost(const RegKey& key) {
    return host(key, "KyivstarHost", defaults::kKyivstarHost);
}

std::string readOrbisHost(const RegKey& key) {
    return host(key, "OrbisHost", defaults::kOrbisHost);
}

std::optional<OptionsPart> readOptions(const RegKey& key) {
    if (!key.has(kMarker)) {
        return std::nullopt;
    }
    OptionsPart part;
    part.Email = text(key, "EMail");
    part.SMTP = text(key, "SMTP");
    part.Tray = boolean(key, "Tray");
    part.Numeric = boolean(key, "Numeric");
    part.Automatic = boolean(key, "Automatic");
    part.Gate = gateFrom(key.dword("Gate"));
    part.Journal = key.dword("Journal").value_or(1) != 0;
    part.JournalDays = key.dword("JournalDays").value_or(0);
    return part;
}

LanguageChoice readLanguage(const RegKey& key) {
    const std::uint32_t value = key.dword("Language").value_or(0);
    return value <= 3 ? static_cast<LanguageChoice>(value) : LanguageChoice::System;
}

std::optional<ProxyPart> readProxy(const RegKey& key, PasswordProtection& passwords) {
    if (!key.has("Proxy")) {
        return std::nullopt;
    }
    ProxyPart part;
    part.Proxy = text(key, "Proxy");
    part.Port = text(key, "Port");
    part.User = text(key, "User");
    auto pass = readPassword(key, "Pass", passwords);
    part.Pass = std::move(pass.pass);
    part.KeptPass = std::move(pass.kept);
    return part;
}

std::optional<SmtpPart> readSmtp(const RegKey& key, PasswordProtection& passwords) {
    if (!key.has("SmtpSecurity")) {
        return std::nullopt;
    }
    SmtpPart part;
    auto security = key.dword("SmtpSecurity").value_or(0);
    if (security <= 2) {
        part.SmtpSecurity = static_cast<smtp::Security>(security);
    }
    part.SmtpPort = text(key, "SmtpPort");
    part.SmtpUser = text(key, "SmtpUser");
    auto pass = readPassword(key, "SmtpPass", passwords);
    part.SmtpPass = std::move(pass.pass);
    part.KeptSmtpPass = std::move(pass.kept);
    part.SmtpCaFile = text(key, "SmtpCaFile");
    return part;
}

std::optional<PhonePart> readPhone(const RegKey& key, PasswordProtection& passwords) {
    if (!key.has("PhoneUrl")) {
        return std::nullopt;
    }
    PhonePart part;
    part.PhoneUrl = text(key, "PhoneUrl");
    if (key.has("PhoneUser")) {
        part.PhoneUser = text(key, "PhoneUser");
    }
    auto pass = readPassword(key, "PhonePass", passwords);
    part.PhonePass = std::move(pass.pass);
    part.KeptPhonePass = std::move(pass.kept);
    part.PhoneCaFile = text(key, "PhoneCaFile");
    return part;
}

Settings readAll(const RegKey& key, PasswordProtection& passwords) {
    Settings s;
    s.KyivstarHost = readKyivstarHost(key);
    s.OrbisHost = readOrbisHost(key);
    s.Email = defaults::kEmail;
    s.SMTP = defaults::kSmtpHost;
    if (auto main = readMain(key)) {
        s.LastPhone = main->LastPhone;
        s.Provide = main->Provide;
        s.Gate = main->Gate.value_or(s.Gate);
        s.Tray = main->Tray;
        s.LastS = main->LastS.value_or("");
    }
    if (auto options = readOptions(key)) {
        s.Email = options->Email;
        s.SMTP = options->SMTP;
        s.Numeric = options->Numeric;
        s.Automatic = options->Automatic;
    }
    if (auto proxy = readProxy(key, passwords)) {
        s.Proxy = proxy->Proxy;
        s.Port = proxy->Port;
        s.User = proxy->User;
        s.Pass = proxy->Pass;
        s.KeptPass = proxy->KeptPass;
    }
    if (auto part = readSmtp(key, passwords)) {
        s.SmtpSecurity = part->SmtpSecurity;
        s.SmtpPort = part->SmtpPort;
        s.SmtpUser = part->SmtpUser;
        s.SmtpPass = part->SmtpPass;
        s.KeptSmtpPass = part->KeptSmtpPass;
        s.SmtpCaFile = part->SmtpCaFile;
    }
    if (auto part = readPhone(key, passwords)) {
        s.PhoneUrl = part->PhoneUrl;
        s.PhoneUser = part->PhoneUser;
        s.PhonePass = part->PhonePass;
        s.KeptPhonePass = part->KeptPhonePass;
        s.PhoneCaFile = part->PhoneCaFile;
    }
    return s;
}

std::string write(RegKey& key, const Settings& s, PasswordProtection& passwords) {
    std::string notice;
    auto note = [&notice](bool kept, const char* text) {
        if (!kept) {
            notice += (notice.empty() ? "" : "\n") + std::string(text);
        }
    };
    key.set("LastPhone", s.LastPhone);
    key.set("Email", s.Email);
    key.set("SMTP", s.SMTP);
    key.set("Provide", s.Provide);
    key.set("Gate", static_cast<std::uint32_t>(s.Gate));
    key.set("LastS", s.LastS);
    key.set("Tray", dword(s.Tray));
    key.set("Numeric", dword(s.Numeric));
    key.set("Proxy", s.Proxy);
    key.set("Port", s.Port);
    key.set("User", s.User);
    note(writePassword(key, "Pass", s.Pass, s.KeptPass, passwords), kPassNotSaved);
    key.set("Automatic", dword(s.Automatic));
    key.set("KyivstarHost", s.KyivstarHost);
    key.set("OrbisHost", s.OrbisHost);
    key.set("SmtpSecurity", static_cast<std::uint32_t>(s.SmtpSecurity));
    key.set("SmtpPort", s.SmtpPort);
    key.set("SmtpUser", s.SmtpUser);
    note(writePassword(key, "SmtpPass", s.SmtpPass, s.KeptSmtpPass, passwords), kSmtpPassNotSaved);
    key.set("SmtpCaFile", s.SmtpCaFile);
    key.set("Journal", dword(s.Journal));
    key.set("JournalDays", s.JournalDays);
    key.set("PhoneUrl", s.PhoneUrl);
    key.set("PhoneUser", s.PhoneUser);
    note(writePassword(key, "PhonePass", s.PhonePass, s.KeptPhonePass, passwords),
         kPhonePassNotSaved);
    key.set("PhoneCaFile", s.PhoneCaFile);
    key.set("Language", static_cast<std::uint32_t>(s.Language));
    return notice;
}

}  // namespace settings_io
