#pragma once

#include <string>
#include <vector>

#include "platform/logic/reg_key.h"

// The values every close writes, in the order it writes them.
inline const std::vector<std::string> kStoredValueNames = {
    "LastPhone", "Email",        "SMTP",      "Provide",      "Gate",     "LastS",
    "Tray",      "Numeric",      "Proxy",     "Port",         "User",     "Pass",
    "Automatic", "KyivstarHost", "OrbisHost", "SmtpSecurity", "SmtpPort", "SmtpUser",
    "SmtpPass",  "SmtpCaFile",   "Journal",   "JournalDays",  "PhoneUrl", "PhoneUser",
    "PhonePass", "PhoneCaFile",  "Language",  "HighContrast"};

inline std::vector<std::string> valueNames(const RegKey& key) {
    std::vector<std::string> names;
    for (const auto& [name, value] : key.values()) {
        names.push_back(name);
    }
    return names;
}
