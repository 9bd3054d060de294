#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gates/logic/gate.h"

// What the status panel shows of a message to numbers: the counts of one
// text, and the SMS of all recipients.
struct RecipientCounts {
    gates::Counts shown;
    long long messages = 0;
};

// composed.number is ignored. With a name in the text each recipient has a
// text of its own: the longest is shown. nameOf gives a number's name, empty
// for none; standIn is asked only where the text holds a name.
RecipientCounts recipientCounts(const gates::Gate& gate, gates::Outgoing composed,
                                const std::vector<std::string>& numbers,
                                const std::function<std::string(const std::string&)>& nameOf,
                                const std::function<std::string()>& standIn);
