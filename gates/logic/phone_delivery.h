#pragma once

#include <memory>
#include <string>

#include "gates/logic/gate.h"
#include "gates/logic/phone_access.h"

// What became of a message the phone took: its state asked for until it is
// final, each new one told by a note of kind kDeliveryNote.
namespace gates {

inline constexpr const char* kDeliveryNote = "delivery";
// The polling ended without a state: the note's value is the reason.
inline constexpr const char* kDeliveryUnknownNote = "delivery-unknown";

// The states after which nothing changes any more.
bool isFinalDelivery(const std::string& state);

// Asks for the state of message id (5 s apart for the first minute, then
// 30 s, for 10 minutes at most) until it is Delivered or Failed, the send
// stops, or three polls in a row fail. At once, first, when askAtOnce.
// The last note carries last; a stop ends it without a word.
void followDelivery(const PhoneAccess& access, const std::string& id, SendContext& context,
                    bool askAtOnce = false);

// A gate that sends nothing: its send follows message id, sent in an
// earlier run, from the first poll on.
std::unique_ptr<Gate> makeDeliveryFollower(PhoneAccess access, std::string id);

}  // namespace gates
