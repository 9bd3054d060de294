#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "gates/logic/delivery_tally.h"
#include "gates/logic/gate.h"
#include "gates/logic/send_report.h"

namespace gates {

// A send to several numbers: each recipient's reports go to its own report
// (its journal record), the progress and notes to the shown one, and the
// failures, rather than a box each, into the outcome told once at the end.
// Recipients may be served in any order, several by one request; the notes
// that name their recipient reach the shown report as one tally, and the
// same note of several recipients in a row (one request's) only once.
class RecipientsReport : public SendReport {
public:
    // What did not reach each recipient that did not get all its parts, by
    // its index among the recipients; missed.size() of recipients.
    using Outcome = std::function<void(const std::vector<std::size_t>& missed,
                                       const std::vector<Recipient>& rest, std::size_t recipients)>;

    // each: one report per recipient, or null for one that is not kept.
    RecipientsReport(std::vector<Recipient> recipients,
                     std::vector<std::unique_ptr<SendReport>> each, SendReport& shown,
                     Outcome outcome);

    void started() override;
    void recipient(int index, int total) override;
    void progress(int sent, int total, int label) override;
    void failed(const SendFailure& failure) override;
    void noted(const SendNote& note) override;
    void finished() override;

private:
    struct One {
        bool begun = false;
        bool ended = false;
        std::set<int> confirmed;
    };
    void begin(std::size_t index);
    void end(std::size_t index);

    std::vector<Recipient> recipients_;
    std::vector<std::unique_ptr<SendReport>> each_;
    SendReport& shown_;
    Outcome outcome_;
    std::vector<One> ones_;
    std::optional<std::size_t> inHand_;
    DeliveryTally tally_;
    std::optional<SendNote> lastShown_;  // of the recipients in turn
};

// A report that does nothing, where each recipient's recorder passes its
// reports on: the shown one hears them from RecipientsReport.
SendReport& silentReport();

}  // namespace gates
