/*
 * Packs recipients greedily into requests, in one pass and without reordering them inside a group.
 * With most at 2 and everyone compatible, five recipients become {0,1}, {2,3} and {4}.
 */
#include "gates/logic/request_groups.h"

#include <algorithm>

namespace gates {

std::vector<std::vector<std::size_t>> requestGroups(
    std::span<const Recipient> recipients, std::size_t most,
    const std::function<bool(const Recipient& first, const Recipient& next)>& mayJoin) {
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < recipients.size(); ++i) {
        // Only the group's first member is compared, so mayJoin should test something all members
        // share, such as an equal text.
        auto joined = std::find_if(groups.begin(), groups.end(), [&](const auto& group) {
            return group.size() < most && mayJoin(recipients[group.front()], recipients[i]);
        });
        if (joined == groups.end()) {
            groups.push_back({i});
        } else {
            joined->push_back(i);
        }
    }
    return groups;
}

}  // namespace gates
