/*
 * Builds the JSON for send results piece by piece: quoted escapes each string and the two toJson
 * functions join the parts. The one for several recipients reuses the single form and cuts the
 * gate out of each object.
 */
#include "cli/logic/send_result.h"

#include <cstdio>

#include "common/cp1251.h"
#include "common/utf8.h"

namespace cli {

namespace {

std::string quoted(std::string_view text) {
    const std::string utf8 = utf8::isValid(text) ? std::string(text) : cp1251::toUtf8(text);
    std::string out = "\"";
    for (char c : utf8) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

}  // namespace

std::string toJson(const SendResult& r) {
    std::string out = "{\"gate\":" + quoted(r.gate) + ",\"sent\":" + std::to_string(r.sent) +
                      ",\"total\":" + std::to_string(r.total) +
                      ",\"dryRun\":" + (r.dryRun ? "true" : "false") +
                      ",\"stopped\":" + (r.stopped ? "true" : "false");
    // The three failure fields appear together or not at all, so a reader can test for failedPart
    // alone.
    if (r.failedPart) {
        out += ",\"failedPart\":" + std::to_string(*r.failedPart) +
               ",\"failure\":" + quoted(r.failure) + ",\"detail\":" + quoted(r.detail);
    }
    if (!r.notes.empty()) {
        out += ",\"notes\":[";
        for (std::size_t i = 0; i < r.notes.size(); ++i) {
            out += (i ? "," : "") + std::string("{\"kind\":") + quoted(r.notes[i].first) +
                   ",\"value\":" + quoted(r.notes[i].second) + "}";
        }
        out += "]";
    }
    return out + "}";
}

std::string toJson(const std::string& gate,
                   const std::vector<std::pair<std::string, SendResult>>& recipients) {
    bool all = true;
    std::string list;
    for (const auto& [number, result] : recipients) {
        // A recipient counts as done only with no failed part and the full count, so a send
        // stopped halfway gives allSent false.
        all = all && !result.failedPart && result.sent == result.total;
        // Each result's own object, the number first; the gate is said once.
        std::string one = toJson(result);
        // For a gate "x" the object begins {"gate":"x", with the comma at index 11; erasing 11
        // characters from index 1 leaves { followed by "sent".
        one.erase(1, one.find(',') - 1 + 1);
        list += (list.empty() ? "" : ",") + std::string("{\"number\":") + quoted(number) + "," +
                one.substr(1);
    }
    return "{\"gate\":" + quoted(gate) + ",\"allSent\":" + (all ? "true" : "false") +
           ",\"recipients\":[" + list + "]}";
}

}  // namespace cli
