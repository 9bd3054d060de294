#include "gates/logic/state_polls.h"

#include <optional>

#include "common/composed.h"
#include "gates/logic/phone_delivery.h"

namespace gates {

namespace {

using namespace std::chrono_literals;

constexpr auto kFirstMinute = 1min;
constexpr auto kOften = 5s;
constexpr auto kSeldom = 30s;
constexpr auto kLongest = 10min;
constexpr int kMostFailures = 3;

}  // namespace

void followStates(const StateFollowing& following, SendContext& context, bool askAtOnce) {
    const Clock::Time start = context.now();
    std::optional<StatePoll> known;
    int failures = 0;
    for (bool first = true;; first = false) {
        const auto elapsed = context.now() - start;
        if (elapsed >= kLongest) {
            break;
        }
        if (!(first && askAtOnce) && !context.pause(elapsed < kFirstMinute ? kOften : kSeldom)) {
            return;
        }
        StatePoll poll = following.ask();
        if (context.stopRequested()) {
            return;
        }
        if (poll.state.empty()) {
            if (poll.refused || ++failures == kMostFailures) {
                context.note({kDeliveryUnknownNote, poll.reason,
                              composed::fill(composed::kDeliveryUnknown, {poll.reason}), true});
                return;
            }
            continue;
        }
        failures = 0;
        const bool final = following.isFinal(poll.state);
        if (!known || known->state != poll.state || final) {
            context.note(following.note(poll, final));
            known = poll;
        }
        if (final) {
            return;
        }
    }
    if (known) {
        // Still on its way after all this time: as far as anyone can tell, sent.
        context.note(following.note(*known, true));
    }
}

}  // namespace gates
