#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gates/logic/gate.h"

// The pieces of the web gateways' form bodies.
namespace gates {

// The parts in posting order, last part first: partCount runs of partLength
// characters, line breaks counting two, the last runs shorter or empty.
std::vector<Part> webParts(std::string_view text, int partLength, int partCount);

// The encoded part, behind its label when the parts are numbered; the label
// is not encoded.
std::string messageField(bool numbered, const Part& part);

// The number as typed, except that none of its bytes may start a field of
// its own: "&" or "=" are encoded, the "+" of an international number stays
// as the gateways take it.
std::string numberField(std::string_view number);

// What the gateway takes as the room left in the SMS: the label not counted.
std::string roomLeft(const Part& part);

}  // namespace gates
