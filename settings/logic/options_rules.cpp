#include "settings/logic/options_rules.h"

#include "settings/logic/host_list.h"

namespace options_rules {

std::optional<TGate> gateOf(int itemIndex) {
    if (itemIndex >= 0 && itemIndex <= 2) {
        return static_cast<TGate>(itemIndex);
    }
    return std::nullopt;
}

std::vector<std::string> hostsFromFile(std::vector<std::string> lines) {
    host_list::sort(lines);
    return lines;
}

std::vector<std::string> hostsAfterOk(const std::vector<std::string>& sortedHosts,
                                      std::string_view host) {
    std::vector<std::string> copy = sortedHosts;
    if (host_list::contains(copy, host)) {
        return copy;
    }
    return host_list::withHost(std::move(copy), host);
}

}  // namespace options_rules
