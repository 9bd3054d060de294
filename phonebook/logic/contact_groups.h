#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "phonebook/logic/phone_book.h"

// Groups of contacts, kept apart from the phone book's own file. A member is
// known by its name and number together (Windows-1251, as the book holds
// them), so that a group still means the same contacts when the book's order
// changes.
struct GroupMember {
    std::string name;
    std::string tel;
    bool operator==(const GroupMember&) const = default;
};

struct ContactGroup {
    std::string name;
    std::vector<GroupMember> members;
    bool operator==(const ContactGroup&) const = default;
};

class ContactGroups {
public:
    // A group's name on one line, without "," and ";", which part the recipients
    // in the number box: each such character and each run of blanks becomes one
    // blank, and the blanks around it go. Empty when nothing is left.
    static std::string cleanName(std::string_view name);

    // Sorted by name, letter case aside.
    const std::vector<ContactGroup>& all() const { return groups_; }
    std::vector<std::string> names() const;
    // The group of that name, letter case aside, or null.
    const ContactGroup* find(std::string_view name) const;
    // The names of the groups the member is in.
    std::vector<std::string> groupsOf(const GroupMember& member) const;

    // Makes a group of the cleaned name unless there is one; returns the name
    // it goes by, empty for a name of nothing.
    std::string add(std::string_view name);
    // The member in the groups named and in no other, the missing ones made.
    void setGroupsOf(const GroupMember& member, const std::vector<std::string>& names);
    // The member in the group too, which is made if missing.
    void join(const GroupMember& member, std::string_view group);
    // Drops each member that is no contact of the book any more: deleted,
    // renamed, renumbered, or gone with the book it was in. The groups stay.
    void keepContactsOf(const TPhoneBook& book);

    bool empty() const { return groups_.empty(); }
    // Changed since loaded.
    bool Modified = false;

private:
    ContactGroup* findOrMake(std::string_view cleanedName);

    std::vector<ContactGroup> groups_;
};

// The member the book's entry k is.
GroupMember memberOf(const TPhoneEntry& entry);
