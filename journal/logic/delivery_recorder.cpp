#include "journal/logic/delivery_recorder.h"

namespace journal {

DeliveryRecorder::DeliveryRecorder(Journal& journal, std::vector<std::int64_t> ids,
                                   gates::SendReport& shown)
    : journal_(journal), ids_(std::move(ids)), shown_(shown), tally_(ids_.size()) {
    for (std::size_t i = 0; i < ids_.size(); ++i) {
        tally_.follow(i);
    }
}

void DeliveryRecorder::noted(const gates::SendNote& note) {
    if (ids_.size() == 1) {
        // A journal that cannot be written loses a state, which the next start asks for again.
        journal_.note(ids_.front(), note);
        shown_.noted(note);
        return;
    }
    gates::SendNote named = note;
    named.recipient = note.recipient > 0 ? note.recipient : inTurn_;
    if (named.recipient < 1 || static_cast<std::size_t>(named.recipient) > ids_.size()) {
        // A word on the message as a whole is each record's.
        for (std::int64_t id : ids_) {
            journal_.note(id, note);
        }
        shown_.noted(note);
        return;
    }
    journal_.note(ids_[static_cast<std::size_t>(named.recipient) - 1], named);
    if (auto tally = tally_.take(named)) {
        shown_.noted(*tally);
    }
}

}  // namespace journal
