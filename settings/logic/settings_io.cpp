#include "settings/logic/settings_io.h"

namespace settings_io {
namespace {

constexpr const char* kMarker = "LastPhone";

std::optional<TGate> gateFrom(std::optional<std::uint32_t> value) {
    if (value && *value <= 2) {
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
    return part;
}

std::optional<ProxyPart> readProxy(const RegKey& key, PasswordProtection& passwords) {
    if (!key.has("Proxy")) {
        return std::nullopt;
    }
    ProxyPart part;
    part.Proxy = text(key, "Proxy");
    part.Port = text(key, "Port");
    part.User = text(key, "User");
    if (auto blob = key.binary("Pass")) {
        auto pass = blob->empty() ? std::optional<std::string>("") : passwords.unprotect(*blob);
        if (pass) {
            part.Pass = std::move(*pass);
        } else {
            part.KeptPass = std::move(*blob);
        }
    } else {
        part.Pass = text(key, "Pass");
    }
    return part;
}

bool write(RegKey& key, const Settings& s, PasswordProtection& passwords) {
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
    std::optional<std::string> blob = s.KeptPass;
    if (!blob) {
        blob = s.Pass.empty() ? std::optional<std::string>("") : passwords.protect(s.Pass);
    }
    key.set("Pass", RegKey::Binary{blob.value_or("")});
    key.set("Automatic", dword(s.Automatic));
    key.set("KyivstarHost", s.KyivstarHost);
    key.set("OrbisHost", s.OrbisHost);
    return blob.has_value();
}

}  // namespace settings_io
