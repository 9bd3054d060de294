#include "settings/logic/options_rules.h"

#include "settings/logic/host_list.h"

namespace options_rules {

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
