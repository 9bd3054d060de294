#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "gates/logic/gate_table.h"

// The command's arguments. Texts stay as given (UTF-8); what is not given
// falls back to the stored settings.
namespace cli {

struct Request {
    std::optional<std::string> gate;  // a row's name
    // The provider gate's provider, by its description's name.
    std::optional<std::string> provider;
    std::optional<std::string> operatorName;
    std::optional<std::string> subject;
    std::optional<bool> cyrillic;
    bool translit = false;
    std::optional<std::string> text;
    bool dryRun = false;
    bool quiet = false;
    bool json = false;
    // The most SMS the message may take.
    int maxParts = gates::kMostSmsUnasked;
    // As given, one or more; none where toFile names them.
    std::vector<std::string> numbers;
    std::optional<std::string> toFile;  // --to-file: a number a line, or CSV
};

struct ShowHelp {};
struct ShowVersion {};
// A Russian message saying what is wrong.
struct UsageError {
    std::string message;
};

using Parsed = std::variant<Request, ShowHelp, ShowVersion, UsageError>;

// args without the program's name. "--name=value" and "--name value" both
// work; "--" ends the options.
Parsed parse(const std::vector<std::string>& args, std::span<const gates::GateRow> table);

std::string helpText(std::span<const gates::GateRow> table);

}  // namespace cli
