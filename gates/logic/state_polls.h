#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gates/logic/gate.h"

// The following of messages' states after their send, the same for every
// gate that asks its server for them: 5 s apart for the first minute, then
// 30 s, for 10 minutes at most, until every recipient's state is final, the
// send stops, three polls in a row of a message fail or the server refuses
// the sign-in.
namespace gates {

inline constexpr const char* kDeliveryNote = "delivery";
// The polling ended without a state: the note's value is the reason.
inline constexpr const char* kDeliveryUnknownNote = "delivery-unknown";

// A message its server took: its id, and the numbers it went to as they were
// sent, each with the recipient (from 1) that its notes name (0 for a send
// to one).
struct Followed {
    struct To {
        std::string number;
        int recipient = 0;
    };
    std::string id;
    std::vector<To> to;
};

// The messages a follower is given: each recipient's id (in recipient
// order), each distinct one once, with the recipients it went to.
std::vector<Followed> followedOf(std::span<const Recipient> recipients,
                                 const std::vector<std::string>& ids);

// Whether an id can be asked for again exactly as its server gave it: no
// longer than any server's and printable.
bool followableId(const std::string& id);

// One answer to the question of a message's state.
struct StatePoll {
    // A recipient's own, as the server lists it.
    struct Listed {
        std::string number;  // as the server writes it
        std::string state;
        std::string error;
    };
    std::string state;     // the message's; empty when the poll failed
    std::string error;     // a recipient's, for a failed message
    std::string reason;    // why the poll failed
    bool refused = false;  // the server refused the sign-in: no use asking again
    std::vector<Listed> recipients = {};
};

struct StateFollowing {
    std::function<StatePoll(const std::string& id)> ask;
    std::function<bool(const std::string& state)> isFinal;
    // A state as the user reads it, with the recipient's error where it
    // failed; nothing for a state the server does not have.
    std::function<std::optional<std::string>(const std::string& state, const std::string& error)>
        words;
};

// The words for a failed state, with the recipient's error where there is one.
std::string notDeliveredWords(const std::string& error);

// Each distinct message asked once a round; at once, first, when askAtOnce.
// Each recipient's state is its own where the answer lists it by its number
// (or lists as many as were sent), else the message's; each new one told by
// a note of kind kDeliveryNote, each recipient's last note carrying last. A
// stop ends it without a word; polls that fail end a message with a note of
// kind kDeliveryUnknownNote for each recipient not yet final. A failed
// note's detail holds the recipient's error whole.
void followStates(const StateFollowing& following, std::vector<Followed> messages,
                  SendContext& context, bool askAtOnce);

}  // namespace gates
