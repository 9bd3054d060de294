#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gates/logic/delivery_tally.h"
#include "gates/logic/gate_table.h"
#include "gates/logic/send_report.h"
#include "journal/logic/journal.h"

namespace journal {

// How long after its send a message's state is still asked for again.
inline constexpr std::int64_t kFollowedFor = 24 * 60 * 60;

// Keeps the states of a message sent in an earlier run in its records, and
// hands the notes on to the one that shows them; the job's start and end
// are no send for the user and go nowhere. A message of a send to several
// numbers is followed for all its records at once, the follower given their
// numbers in the order of ids: a note names its recipient (or comes in that
// recipient's turn), and the shown one hears their tally.
class DeliveryRecorder : public gates::SendReport {
public:
    DeliveryRecorder(Journal& journal, std::vector<std::int64_t> ids, gates::SendReport& shown);

    void started() override {}
    void recipient(int index, int) override { inTurn_ = index; }
    void progress(int, int, int) override {}
    void failed(const gates::SendFailure&) override {}
    void noted(const gates::SendNote& note) override;
    void finished() override {}

private:
    Journal& journal_;
    std::vector<std::int64_t> ids_;
    gates::SendReport& shown_;
    gates::DeliveryTally tally_;
    int inTurn_ = 0;
};

}  // namespace journal
