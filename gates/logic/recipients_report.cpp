#include "gates/logic/recipients_report.h"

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
      outcome_(std::move(outcome)) {
    each_.resize(recipients_.size());
}

void RecipientsReport::started() {
    shown_.started();
}

void RecipientsReport::recipient(int index, int total) {
    endCurrent();
    reached_ = static_cast<std::size_t>(index);
    inHand_ = reached_ >= 1 && reached_ <= recipients_.size();
    confirmed_.clear();
    if (inHand_ && each_[reached_ - 1]) {
        each_[reached_ - 1]->started();
    }
    shown_.recipient(index, total);
}

void RecipientsReport::progress(int sent, int total, int label) {
    if (inHand_) {
        if (label > 0) {
            confirmed_.insert(label);
        }
        if (each_[reached_ - 1]) {
            each_[reached_ - 1]->progress(sent, total, label);
        }
    }
    shown_.progress(sent, total, label);
}

void RecipientsReport::failed(const SendFailure& failure) {
    if (inHand_ && each_[reached_ - 1]) {
        each_[reached_ - 1]->failed(failure);
    }
}

void RecipientsReport::noted(const SendNote& note) {
    if (inHand_ && each_[reached_ - 1]) {
        each_[reached_ - 1]->noted(note);
    }
    shown_.noted(note);
}

void RecipientsReport::finished() {
    endCurrent();
    // Those never reached are kept too, so that their rest can be sent later.
    for (std::size_t i = reached_; i < recipients_.size(); ++i) {
        if (each_[i]) {
            each_[i]->started();
            each_[i]->finished();
        }
        missed_.push_back(i);
        rest_.push_back(recipients_[i]);
    }
    reached_ = recipients_.size();
    shown_.finished();
    if (outcome_) {
        outcome_(missed_, rest_, recipients_.size());
    }
}

void RecipientsReport::endCurrent() {
    if (!inHand_) {
        return;
    }
    inHand_ = false;
    const std::size_t index = reached_ - 1;
    if (each_[index]) {
        each_[index]->finished();
    }
    Recipient rest{recipients_[index].number, {}, recipients_[index].text};
    for (const Part& part : recipients_[index].parts) {
        if (!confirmed_.count(part.label)) {
            rest.parts.push_back(part);
        }
    }
    if (!rest.parts.empty()) {
        missed_.push_back(index);
        rest_.push_back(std::move(rest));
    }
}

}  // namespace gates
