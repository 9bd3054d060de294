#pragma once

#include <cstdint>
#include <span>

#include "gates/logic/at_dialogue.h"
#include "gates/logic/gate.h"
#include "gates/logic/modem_session.h"

namespace gates::modem {

// Over a modem whose port is open: made ready, then each part as an
// SMS-SUBMIT (part labels count from 1 in the message's cut), joined by
// reference where there are several; with reports on, their wait after.
void sendParts(at::Dialogue& dialogue, const Access& access, const Outgoing& outgoing,
               std::span<const Part> parts, SendContext& context, std::uint8_t reference);

}  // namespace gates::modem
