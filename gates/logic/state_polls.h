#pragma once

#include <functional>
#include <string>

#include "gates/logic/gate.h"

// The following of a message's state after its send, the same for every
// gate that asks its server for it: 5 s apart for the first minute, then
// 30 s, for 10 minutes at most, until the state is final, the send stops,
// three polls in a row fail or the server refuses the sign-in.
namespace gates {

// One answer to the question of the state.
struct StatePoll {
    std::string state;     // empty when the poll failed
    std::string error;     // the recipient's, for a failed message
    std::string reason;    // why the poll failed
    bool refused = false;  // the server refused the sign-in: no use asking again
};

struct StateFollowing {
    std::function<StatePoll()> ask;
    std::function<bool(const std::string& state)> isFinal;
    // The note of a state; last: nothing follows it.
    std::function<SendNote(const StatePoll& poll, bool last)> note;
};

// Each new state told by its note; at once, first, when askAtOnce. A stop
// ends it without a word; polls that fail end it with a note of kind
// kDeliveryUnknownNote.
void followStates(const StateFollowing& following, SendContext& context, bool askAtOnce);

}  // namespace gates
