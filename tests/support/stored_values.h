#pragma once

#include <span>
#include <string>
#include <vector>

#include "gates/logic/gate_table.h"
#include "platform/logic/reg_key.h"

// Every value a close under the rows writes, in the order written: the Options
// dialog's, the gate rows' own, the language, the contrast.
inline std::vector<std::string> storedValueNames(std::span<const gates::GateRow> rows) {
    std::vector<std::string> names = {
        "LastPhone", "Email",        "SMTP",      "Provide",      "Gate",           "LastS",
        "Tray",      "Numeric",      "Proxy",     "Port",         "User",           "Pass",
        "Automatic", "KyivstarHost", "OrbisHost", "SmtpSecurity", "SmtpPort",       "SmtpUser",
        "SmtpPass",  "SmtpCaFile",   "Journal",   "JournalDays",  "RecipientPause", "NoNameText"};
    for (const OwnSetting& own : gates::ownSettings(rows)) {
        names.emplace_back(own.name);
    }
    names.emplace_back("Language");
    names.emplace_back("HighContrast");
    return names;
}

// Under the program's own rows.
inline const std::vector<std::string> kStoredValueNames = storedValueNames(gates::gateTable());

// Keeps the order in which values() yields them, so comparing the result checks order as well as
// presence.
inline std::vector<std::string> valueNames(const RegKey& key) {
    std::vector<std::string> names;
    for (const auto& [name, value] : key.values()) {
        names.push_back(name);
    }
    return names;
}
