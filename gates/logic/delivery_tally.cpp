/*
 * Keeps the latest state of each recipient and, at every note that tells one, recounts them all
 * into a single line. A recipient joins through follow or through its first such note. From then
 * on the merged note is the last one only when that recipient's own state is.
 */
#include "gates/logic/delivery_tally.h"

#include <algorithm>

#include "common/composed.h"

namespace gates {

void DeliveryTally::follow(std::size_t index) {
    if (index < states_.size()) {
        states_[index].followed = true;
    }
}

std::optional<SendNote> DeliveryTally::take(const SendNote& note) {
    // The number counts from 1, so it is tested before the cast and the subtraction; a note turned
    // away here changes nothing in the tally.
    if (note.recipient < 1 || static_cast<std::size_t>(note.recipient) > states_.size() ||
        note.shown.empty()) {
        return std::nullopt;
    }
    State& state = states_[static_cast<std::size_t>(note.recipient) - 1];
    state.followed = true;
    state.shown = note.shown;
    state.last = note.last;
    // The words in the order of the recipients, each with how many it holds.
    std::vector<std::pair<std::string, std::size_t>> counted;
    bool last = true;
    for (const State& one : states_) {
        // A recipient neither followed nor heard from does not hold back the last word.
        last = last && (!one.followed || one.last);
        if (one.shown.empty()) {
            continue;
        }
        // States A, B, A of three recipients give A with 2, then B with 1.
        auto found = std::find_if(counted.begin(), counted.end(),
                                  [&one](const auto& words) { return words.first == one.shown; });
        if (found == counted.end()) {
            counted.emplace_back(one.shown, 1);
        } else {
            ++found->second;
        }
    }
    const std::string all = std::to_string(states_.size());
    std::string shown;
    for (const auto& [words, count] : counted) {
        const std::string one =
            composed::fill(composed::kRecipientsInState, {words, std::to_string(count), all});
        shown = shown.empty() ? one : composed::fill(composed::kStatesAnd, {shown, one});
    }
    return SendNote{note.kind, {}, shown, last};
}

}  // namespace gates
