#include "journal/logic/delivery_recorder.h"

#include <algorithm>

namespace journal {

std::vector<Entry> unfinishedDeliveries(const std::vector<Entry>& entries, std::int64_t since,
                                        std::span<const gates::GateRow> table) {
    std::vector<Entry> out;
    for (const auto& entry : entries) {
        const gates::GateRow* row = gates::rowNamed(table, entry.gate);
        if (row && row->followUp && !entry.messageId.empty() && entry.time >= since &&
            !row->followUp->isFinal(entry.deliveryState)) {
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
