/*
 * Keeps a list of named groups, sorted without letter case, each with its members. Names given to
 * add(), join() and setGroupsOf() go through cleanName() and then findOrMake(), the one place that
 * inserts a group, so no two groups differ only in case. Modified is raised here only when
 * something really changed.
 */
#include "phonebook/logic/contact_groups.h"

#include <algorithm>
#include <cstdint>

#include "common/cp1251.h"

// A blank is only noted when met and written before the next kept character, so none is left at
// either end: " a, ;b " becomes "a b". Bytes up to 0x20 count as blanks, tabs and line ends
// included.
std::string ContactGroups::cleanName(std::string_view name) {
    std::string out;
    bool blank = false;
    for (char c : name) {
        if (static_cast<std::uint8_t>(c) <= 0x20 || c == ',' || c == ';') {
            blank = !out.empty();
            continue;
        }
        if (blank) {
            out += ' ';
            blank = false;
        }
        out += c;
    }
    return out;
}

std::vector<std::string> ContactGroups::names() const {
    std::vector<std::string> names;
    for (const ContactGroup& group : groups_) {
        names.push_back(group.name);
    }
    return names;
}

namespace {

template <class Groups>
auto* findIn(Groups& groups, std::string_view name) {
    auto at = std::find_if(groups.begin(), groups.end(), [&](const ContactGroup& g) {
        return cp1251::equalIgnoringCase(g.name, name);
    });
    return at == groups.end() ? nullptr : &*at;
}

}  // namespace

const ContactGroup* ContactGroups::find(std::string_view name) const {
    return findIn(groups_, name);
}

std::vector<std::string> ContactGroups::groupsOf(const GroupMember& member) const {
    std::vector<std::string> names;
    for (const ContactGroup& group : groups_) {
        if (std::find(group.members.begin(), group.members.end(), member) != group.members.end()) {
            names.push_back(group.name);
        }
    }
    return names;
}

// Expects a name already cleaned. A new group goes before the first greater one, which keeps the
// order. The pointer holds only until the next insertion into groups_.
ContactGroup* ContactGroups::findOrMake(std::string_view cleanedName) {
    if (cleanedName.empty()) {
        return nullptr;
    }
    if (ContactGroup* found = findIn(groups_, cleanedName)) {
        return found;
    }
    auto at = std::find_if(groups_.begin(), groups_.end(), [&](const ContactGroup& g) {
        return cp1251::compareIgnoringCase(g.name, cleanedName) > 0;
    });
    Modified = true;
    return &*groups_.insert(at, ContactGroup{std::string(cleanedName), {}});
}

std::string ContactGroups::add(std::string_view name) {
    ContactGroup* group = findOrMake(cleanName(name));
    return group ? group->name : std::string();
}

void ContactGroups::setGroupsOf(const GroupMember& member, const std::vector<std::string>& names) {
    // Joining comes first, so missing groups exist before the sweep. With the member in Home and
    // Work, and names Work and Club, Club is joined, Work stays and Home loses it.
    for (const std::string& name : names) {
        join(member, name);
    }
    for (ContactGroup& group : groups_) {
        const bool wanted = std::any_of(names.begin(), names.end(), [&](const std::string& name) {
            return cp1251::equalIgnoringCase(cleanName(name), group.name);
        });
        if (!wanted && std::erase(group.members, member) > 0) {
            Modified = true;
        }
    }
}

void ContactGroups::join(const GroupMember& member, std::string_view group) {
    ContactGroup* found = findOrMake(cleanName(group));
    if (found &&
        std::find(found->members.begin(), found->members.end(), member) == found->members.end()) {
        found->members.push_back(member);
        Modified = true;
    }
}

void ContactGroups::keepContactsOf(const TPhoneBook& book) {
    auto inBook = [&](const GroupMember& member) {
        // Entry 0 is not compared; the search runs from 1 to Count - 1.
        for (int k = 1; k < book.Count; ++k) {
            if (memberOf(book.entry(k)) == member) {
                return true;
            }
        }
        return false;
    };
    for (ContactGroup& group : groups_) {
        if (std::erase_if(group.members, [&](const GroupMember& m) { return !inBook(m); }) > 0) {
            Modified = true;
        }
    }
}

GroupMember memberOf(const TPhoneEntry& entry) {
    return {entry.Name, entry.Tel};
}
