#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gates/logic/gate_table.h"
#include "gates/logic/send_report.h"
#include "journal/logic/journal.h"

namespace journal {

// How long after its send a message's state is still asked for again.
inline constexpr std::int64_t kFollowedFor = 24 * 60 * 60;

// Keeps the states of a message sent in an earlier run in its record, and
// hands the notes on to the one that shows them; the job's start and end
// are no send for the user and go nowhere.
class DeliveryRecorder : public gates::SendReport {
public:
    DeliveryRecorder(Journal& journal, std::int64_t id, gates::SendReport& shown)
        : journal_(journal), id_(id), shown_(shown) {}

    void started() override {}
    void progress(int, int, int) override {}
    void failed(const gates::SendFailure&) override {}
    void noted(const gates::SendNote& note) override;
    void finished() override {}

private:
    Journal& journal_;
    std::int64_t id_;
    gates::SendReport& shown_;
};

}  // namespace journal
