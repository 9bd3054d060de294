#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The e-mail-to-SMS gateways known to have closed or to be closing, from
// gateways.dat: "domain=YYYY-MM-DD" for the day a gateway closed or closes,
// "domain=closed" where no day is known; lines starting with ";" say where
// each entry comes from.
struct GatewayClosing {
    std::string domain;
    std::string day;  // "YYYY-MM-DD"; empty: closed, the day not known

    bool operator==(const GatewayClosing&) const = default;
};

// The entry a line holds; nothing for a comment, an empty or a broken line.
std::optional<GatewayClosing> gatewayClosingOf(std::string_view line);

// What the main window tells of an operator's gateway.
struct GatewayNotice {
    std::string text;     // UTF-8; empty when nothing is known against it
    bool closed = false;  // a send through it will most likely not arrive
};

class GatewayList {
public:
    GatewayList() = default;
    explicit GatewayList(const std::vector<std::string>& lines);

    // The notice for domain on the day today ("YYYY-MM-DD"), letter case ignored;
    // its day as "YYYY-MM-DD", which the windows show in their language.
    GatewayNotice noticeFor(std::string_view domain, std::string_view today) const;

private:
    std::vector<GatewayClosing> closings_;
};
