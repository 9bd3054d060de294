/*
 * Sorts and extends the host list by one case-blind order, which withHost's binary search needs
 * the list to have already.
 */
#include "settings/logic/host_list.h"

#include <algorithm>

#include "common/cp1251.h"

namespace host_list {
namespace {

bool before(std::string_view a, std::string_view b) {
    return cp1251::compareIgnoringCase(a, b) < 0;
}

}  // namespace

void sort(std::vector<std::string>& hosts) {
    std::stable_sort(hosts.begin(), hosts.end(), before);
}

std::vector<std::string> withHost(std::vector<std::string> sortedHosts, std::string_view host) {
    auto place = std::lower_bound(sortedHosts.begin(), sortedHosts.end(), host, before);
    // Neither before the other means equal, so the list stays as it was.
    if (place == sortedHosts.end() || before(host, *place)) {
        sortedHosts.emplace(place, host);
    }
    return sortedHosts;
}

}  // namespace host_list
