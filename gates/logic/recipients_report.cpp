/*
 * Fans the events of one send out to a report per recipient and to the one the user sees.
 * recipient() sets who is in hand, and the progress, failures and unaddressed notes that follow go
 * to that one. Confirmed part labels are gathered along the way, and finished() compares them with
 * the parts each recipient was due, to tell the outcome what is left. Calls for a recipient thus
 * have to come after recipient() has named it.
 */
#include "gates/logic/recipients_report.h"

#include <utility>

namespace gates {

namespace {

class SilentReport final : public SendReport {
public:
    void started() override {}
    void progress(int, int, int) override {}
    void failed(const SendFailure&) override {}
    void noted(const SendNote&) override {}
    void finished() override {}
};

}  // namespace

// One instance serves every caller, which works because it holds no state.
SendReport& silentReport() {
    static SilentReport silent;
    return silent;
}

RecipientsReport::RecipientsReport(std::vector<Recipient> recipients,
                                   std::vector<std::unique_ptr<SendReport>> each, SendReport& shown,
                                   Outcome outcome)
    : recipients_(std::move(recipients)),
      each_(std::move(each)),
      shown_(shown),
      outcome_(std::move(outcome)),
      ones_(recipients_.size()),
      tally_(recipients_.size()) {
    // Makes up for a shorter list with nulls, so that one index fits recipients_, each_ and ones_
    // alike.
    each_.resize(recipients_.size());
}

void RecipientsReport::started() {
    shown_.started();
}

void RecipientsReport::recipient(int index, int total) {
    if (index >= 1 && static_cast<std::size_t>(index) <= recipients_.size()) {
        const auto next = static_cast<std::size_t>(index) - 1;
        // Naming the same recipient again does not close its report; moving to another does.
        if (inHand_ && *inHand_ != next) {
            end(*inHand_);
        }
        inHand_ = next;
        begin(next);
    }
    shown_.recipient(index, total);
}

void RecipientsReport::progress(int sent, int total, int label) {
    if (inHand_) {
        // Label 0 means that no part has gone yet, so it confirms nothing.
        if (label > 0) {
            ones_[*inHand_].confirmed.insert(label);
        }
        if (each_[*inHand_]) {
            each_[*inHand_]->progress(sent, total, label);
        }
    }
    shown_.progress(sent, total, label);
}

void RecipientsReport::failed(const SendFailure& failure) {
    // Not passed to shown_: what failed shows up there through the outcome, as parts without
    // confirmation.
    if (inHand_ && each_[*inHand_]) {
        each_[*inHand_]->failed(failure);
    }
}

void RecipientsReport::noted(const SendNote& note) {
    if (note.recipient > 0) {
        // A later word on a recipient's message, once its turn may be long over.
        const auto index = static_cast<std::size_t>(note.recipient) - 1;
        if (index < recipients_.size()) {
            if (each_[index]) {
                each_[index]->noted(note);
            }
            // The shown report gets the tally's summary, if there is one, instead of the single
            // note.
            if (auto tally = tally_.take(note)) {
                shown_.noted(*tally);
            }
        }
        return;
    }
    if (inHand_) {
        // Ties the id to the recipient in hand, so that the tally counts its later notes.
        if (note.kind == kMessageIdNote) {
            tally_.follow(*inHand_);
        }
        if (each_[*inHand_]) {
            each_[*inHand_]->noted(note);
        }
    }
    // One request's word on its message comes once for each recipient it served.
    if (lastShown_ == note) {
        return;
    }
    lastShown_ = note;
    shown_.noted(note);
}

void RecipientsReport::finished() {
    if (inHand_) {
        end(*inHand_);
        inHand_.reset();
    }
    std::vector<std::size_t> missed;
    std::vector<Recipient> rest;
    for (std::size_t i = 0; i < recipients_.size(); ++i) {
        // Those never reached are kept too, so that their rest can be sent later.
        begin(i);
        end(i);
        Recipient left{recipients_[i].number, {}, recipients_[i].text};
        for (const Part& part : recipients_[i].parts) {
            // With parts labelled 1, 2 and 3 and only 1 and 3 confirmed, the rest holds part 2.
            if (!ones_[i].confirmed.count(part.label)) {
                left.parts.push_back(part);
            }
        }
        if (!left.parts.empty()) {
            missed.push_back(i);
            rest.push_back(std::move(left));
        }
    }
    // The shown report is finished before the outcome is told, even when nothing was missed.
    shown_.finished();
    if (outcome_) {
        outcome_(missed, rest, recipients_.size());
    }
}

void RecipientsReport::begin(std::size_t index) {
    // The flag is set even without a report, and a second call does nothing, so finished() can
    // safely run over every recipient again.
    if (!std::exchange(ones_[index].begun, true) && each_[index]) {
        each_[index]->started();
    }
}

void RecipientsReport::end(std::size_t index) {
    if (!std::exchange(ones_[index].ended, true) && each_[index]) {
        each_[index]->finished();
    }
}

}  // namespace gates
