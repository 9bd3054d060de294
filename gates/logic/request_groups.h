#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "gates/logic/gate.h"

namespace gates {

// The recipients of a send, by their indexes, put together in the requests
// they go in: each joins the first group of fewer than most whose first
// recipient it may go with, else starts one; the groups in the order of
// their first recipients.
std::vector<std::vector<std::size_t>> requestGroups(
    std::span<const Recipient> recipients, std::size_t most,
    const std::function<bool(const Recipient& first, const Recipient& next)>& mayJoin);

}  // namespace gates
