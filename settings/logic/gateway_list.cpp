/*
 * Turns the lines of a gateway list into closing entries and answers what to tell of one domain on
 * a given day. Lines that gatewayClosingOf cannot use are dropped, so an entry has a domain and
 * either a day that isDay accepts or an empty one; noticeFor relies on this.
 */
#include "settings/logic/gateway_list.h"

#include <algorithm>

#include "common/composed.h"
#include "common/cp1251.h"
#include "common/trimmed.h"

namespace {

bool isDay(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return false;
    }
    // Checked before std::stoi below, which would throw on text that does not start with a number.
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    const int month = std::stoi(std::string(text.substr(5, 2)));
    const int day = std::stoi(std::string(text.substr(8, 2)));
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

}  // namespace

std::optional<GatewayClosing> gatewayClosingOf(std::string_view line) {
    line = trimmed(line);
    auto eq = line.find('=');
    if (line.starts_with(';') || eq == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view domain = trimmed(line.substr(0, eq));
    std::string_view value = trimmed(line.substr(eq + 1));
    if (domain.empty() || (value != "closed" && !isDay(value))) {
        return std::nullopt;
    }
    return GatewayClosing{std::string(domain), value == "closed" ? "" : std::string(value)};
}

GatewayList::GatewayList(const std::vector<std::string>& lines) {
    for (const auto& line : lines) {
        if (auto closing = gatewayClosingOf(line)) {
            closings_.push_back(std::move(*closing));
        }
    }
}

GatewayNotice GatewayList::noticeFor(std::string_view domain, std::string_view today) const {
    auto found = std::find_if(closings_.begin(), closings_.end(), [domain](const auto& closing) {
        return cp1251::equalIgnoringCase(closing.domain, domain);
    });
    if (domain.empty() || found == closings_.end()) {
        return {};
    }
    // Tested before the comparison below, where an empty day would sort before today and be filled
    // into the text as a date.
    if (found->day.empty()) {
        return {PARLINO_TR_NOOP("Messages", "Шлюз оператора закрыт"), true};
    }
    // Zero-padded year-month-day texts sort as dates do: for the day 2030-05-01, today 2030-04-30
    // gives the coming notice, and 2030-05-01 already the closed one.
    if (found->day <= today) {
        return {composed::fill(composed::kGatewayClosedSince, {found->day}), true};
    }
    return {composed::fill(composed::kGatewayClosing, {found->day}), false};
}
