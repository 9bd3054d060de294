#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "phonebook/logic/contact_groups.h"

// A group typed among the recipients by its name after "@" ("@Родители 5А"),
// up to the next "," or ";", stands for the numbers of its members.
namespace group_recipients {

inline constexpr char kMark = '@';

struct Expanded {
    // The box with each group replaced by its members' numbers, ", " between
    // them (Windows-1251); as it was when it names no group.
    std::string box;
    // The members' numbers with their names, in the order they came.
    std::vector<GroupMember> members;
    // Why the box cannot be sent from (UTF-8): an unknown group, or one with
    // no member who has a number.
    std::optional<std::string> refusal;
};

Expanded expand(std::string_view box, const ContactGroups& groups);

}  // namespace group_recipients
