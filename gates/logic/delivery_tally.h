#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gates/logic/send_report.h"

namespace gates {

// What became of the messages of a send to several numbers, as one line for
// the status panel ("Доставлено (4 из 5)"): each recipient's last state told,
// those of the same words counted together.
class DeliveryTally {
public:
    explicit DeliveryTally(std::size_t recipients) : states_(recipients) {}

    // The recipient at index (from 0) is followed: the tally's last word waits for its own.
    void follow(std::size_t index);
    // A note about a recipient (note.recipient from 1) that tells its state;
    // the note to show in its place, or nothing for one that tells none.
    std::optional<SendNote> take(const SendNote& note);

private:
    struct State {
        bool followed = false;
        bool last = false;
        std::string shown;  // empty until its first state
    };
    std::vector<State> states_;
};

}  // namespace gates
