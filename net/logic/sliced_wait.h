#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>

#include "net/logic/byte_link.h"

namespace net {

// Waits in slices of at most sliceMs, so that a blocking wait of a device
// sees abort() soon. ready(ms) runs one blocking wait and says whether the
// awaited event came; failure() then says why the device can no longer
// bring it, or None. Returns None once ready, else why it never came.
template <typename Ready, typename Failure>
NetError waitInSlices(const std::atomic<bool>& aborted, std::chrono::milliseconds timeout,
                      int sliceMs, Ready ready, Failure failure) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        if (aborted.load()) {
            return NetError::Aborted;
        }
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return NetError::Timeout;
        }
        if (ready(static_cast<int>(std::min<long long>(left, sliceMs)))) {
            return NetError::None;
        }
        if (const NetError why = failure(); why != NetError::None) {
            return why;
        }
    }
}

}  // namespace net
