#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gates/logic/gate.h"
#include "gates/logic/phone_access.h"
#include "gates/logic/state_polls.h"

// What became of a message the phone took: its state asked for until it is
// final, each new one told by a note of kind kDeliveryNote.
namespace gates {

// The states after which the message is no longer followed.
bool isFinalDelivery(const std::string& state);

// The Russian words for a state as the app names it; error is the
// recipient's, beside a Failed. A state the app does not have is no state.
std::optional<std::string> deliveryWords(const std::string& state, const std::string& error);

// Asks the phone for the state of each message as followStates does, each
// recipient's own where the phone lists it.
void followDelivery(const PhoneAccess& access, std::vector<Followed> messages, SendContext& context,
                    bool askAtOnce = false);

// A gate that sends nothing: its send follows message ids[0], sent in an
// earlier run, from the first poll on; its sendToEach follows each
// recipient's message of ids (in recipient order), each distinct one asked
// once a round, each one's notes naming its recipient.
std::unique_ptr<Gate> makeDeliveryFollower(PhoneAccess access, std::vector<std::string> ids);

}  // namespace gates
