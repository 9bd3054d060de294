#include "settings/logic/options_rules.h"

#include "gates/logic/gate_table.h"
#include "settings/logic/host_list.h"

namespace options_rules {

std::optional<TGate> gateOf(int itemIndex) {
    return gates::gateAt(itemIndex);
}

bool numberingEnabled(int itemIndex) {
    auto gate = gates::gateAt(itemIndex);
    return gate && gates::numberingApplies(*gate);
}

std::vector<std::string> hostsFromFile(std::vector<std::string> lines) {
    host_list::sort(lines);
    return lines;
}

std::vector<std::string> hostsAfterOk(const std::vector<std::string>& sortedHosts,
                                      std::string_view host) {
    // withHost takes its list by value: the dialog's own list stays as it is.
    return host_list::withHost(sortedHosts, host);
}

}  // namespace options_rules
