#include "journal/logic/delivery_recorder.h"

namespace journal {

void DeliveryRecorder::noted(const gates::SendNote& note) {
    // A journal that cannot be written loses a state, which the next start asks for again.
    journal_.note(id_, note);
    shown_.noted(note);
}

}  // namespace journal
