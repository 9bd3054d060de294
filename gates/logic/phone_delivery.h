#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gates/logic/gate.h"
#include "gates/logic/phone_access.h"

// What became of a message the phone took: its state asked for until it is
// final, each new one told by a note of kind kDeliveryNote.
namespace gates {

inline constexpr const char* kDeliveryNote = "delivery";
// The polling ended without a state: the note's value is the reason.
inline constexpr const char* kDeliveryUnknownNote = "delivery-unknown";

// The states after which the message is no longer followed.
bool isFinalDelivery(const std::string& state);

// The Russian words for a state as the app names it; error is the
// recipient's, beside a Failed. A state the app does not have is no state.
std::optional<std::string> deliveryWords(const std::string& state, const std::string& error);

// A message the phone took: its id, and the numbers it went to as they were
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

// Asks for the state of each message (5 s apart for the first minute, then
// 30 s, for 10 minutes at most) until every recipient's is final, the send
// stops, three polls in a row of a message fail or the phone refuses the
// password. At once, first, when askAtOnce. Each recipient's state is its
// own where the answer lists it, else the message's; each recipient's last
// note carries last; a stop ends it without a word. A Failed note's detail
// holds the recipient's error whole.
void followDelivery(const PhoneAccess& access, std::vector<Followed> messages, SendContext& context,
                    bool askAtOnce = false);

// A gate that sends nothing: its send follows message ids[0], sent in an
// earlier run, from the first poll on; its sendToEach follows each
// recipient's message of ids (in recipient order), each distinct one asked
// once a round, each one's notes naming its recipient.
std::unique_ptr<Gate> makeDeliveryFollower(PhoneAccess access, std::vector<std::string> ids);

}  // namespace gates
