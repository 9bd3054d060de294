#include "journal/logic/delivery_recorder.h"

#include <algorithm>

#include "gates/logic/phone_delivery.h"

namespace journal {

std::vector<Entry> unfinishedDeliveries(const std::vector<Entry>& entries, std::int64_t since) {
    std::vector<Entry> out;
    for (const auto& entry : entries) {
        if (entry.gate == "phone" && !entry.messageId.empty() && entry.time >= since &&
            !gates::isFinalDelivery(entry.deliveryState)) {
            out.push_back(entry);
        }
    }
    std::reverse(out.begin(), out.end());
    return out;
}

void DeliveryRecorder::noted(const gates::SendNote& note) {
    // A journal that cannot be written loses a state, which the next start asks for again.
    journal_.note(id_, note);
    shown_.noted(note);
}

}  // namespace journal
