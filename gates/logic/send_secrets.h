#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gates/logic/gate_secrets.h"
#include "gates/logic/gate_table.h"
#include "settings/logic/settings.h"

// The secrets of one send, from the chosen gate's row: what the journal, the
// dry run and the command's words mask, and the sealed passwords that must
// not go out empty.
namespace gates {

struct SendSecrets {
    // Never kept or shown: each password the gate sends, as the settings
    // hold it (Windows-1251) and in UTF-8, and what the gate writes of it.
    std::vector<std::string> texts;
    // The sealed passwords the gate sends that this run could not open (the
    // key out of reach): they would go out empty.
    std::vector<Sealed> unopened;
};

SendSecrets sendSecrets(const GateRow& row, const Settings& settings);

// Why the window does not send: a password it would send empty, or nothing.
std::optional<std::string> emptyPasswordRefusal(const SendSecrets& secrets);

inline constexpr std::string_view kMask = "***";

// The text with every occurrence of every secret as "***".
std::string masked(std::string text, const std::vector<std::string>& secrets);

// Words a send reports (a failure, a note), to be kept or printed: masked,
// and every Authorization value too, as a server that echoes the request
// gives back its credentials.
std::string maskedWords(std::string text, const std::vector<std::string>& secrets);

}  // namespace gates
