#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// What --json prints at the end of a run.
namespace cli {

struct SendResult {
    std::string gate;
    int sent = 0;
    int total = 0;
    bool dryRun = false;
    bool stopped = false;
    std::optional<int> failedPart;                           // its label
    std::string failure;                                     // the gate's message, UTF-8
    std::string detail;                                      // the server's own words
    std::vector<std::pair<std::string, std::string>> notes;  // the gate's own, kind and value
};

// One line: a JSON object, strings escaped; texts that are not UTF-8 are
// taken as Windows-1251.
std::string toJson(const SendResult& result);
// A send to several numbers: the gate, and each recipient's result with its number.
std::string toJson(const std::string& gate,
                   const std::vector<std::pair<std::string, SendResult>>& recipients);

}  // namespace cli
