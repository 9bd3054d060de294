#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/logic/recipient_file.h"
#include "phonebook/logic/contact_groups.h"

namespace cli {

// Whether a recipient given names a group ("@Родители 5А").
bool namesGroup(const Listed& given);

// The recipients with each group replaced by its members, their numbers and
// their own names (UTF-8); nothing, with error (Russian UTF-8), for an unknown group or
// one with no member who has a number.
std::optional<std::vector<Listed>> withGroups(const std::vector<Listed>& given,
                                              const ContactGroups& groups, std::string& error);

}  // namespace cli
