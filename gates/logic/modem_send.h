#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "gates/logic/at_dialogue.h"
#include "gates/logic/gate.h"
#include "gates/logic/modem_session.h"

namespace gates::modem {

// Over a modem whose port is open: made ready once, then each recipient's
// parts as SMS-SUBMITs of its text (text where it has none of its own; part
// labels count from 1 in the text's cut), joined by a reference of their own
// where there are several (from reference on); with reports on, one wait for all of them after.
// A refusal of the modem's fails that recipient alone; the modem gone, a
// part unanswered or Stop ends the send. several: a send to several numbers,
// the first recipient's turn already begun, each later one's after
// context.nextRecipient, allOver before the wait and the wait's notes naming
// their recipient; else over before the wait.
void sendEach(at::Dialogue& dialogue, const Access& access, std::span<const Recipient> recipients,
              const std::string& text, SendContext& context, bool several, std::uint8_t reference);

}  // namespace gates::modem
