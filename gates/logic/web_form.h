#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "settings/logic/settings.h"

namespace gates {

// What a web send reads from the main window, taken once when it starts so
// that a change during the send touches no part already counted.
struct WebMessage {
    std::string number;     // as typed
    bool cyrillic = false;  // the Cyrillic choice (gate 1 only)
    bool numeric = false;   // number the parts
    std::string text;       // Windows-1251, CR LF line breaks
};

// One part of the text and its position in the message, counted from 1.
struct WebPart {
    int label = 1;
    std::string text;
};

// The parts in posting order, last part first: partCount runs of partLength
// characters, line breaks counting two, the last runs shorter or empty.
std::vector<WebPart> webParts(std::string_view text, int partLength, int partCount);

// The form body of one part, for gate 1 or gate 2.
std::string formBody(TGate gate, const WebMessage& message, const WebPart& part);

}  // namespace gates
