#pragma once

// Any bytes as an address book file: an import into an empty book keeps the
// book's shape, importing the file again adds nothing, and the book exported
// and imported into another empty book gives the same contacts.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "phonebook/logic/contact_import.h"
#include "phonebook/logic/read_contacts.h"
#include "pieces.h"

namespace fuzz {

// A group's members in an order of their own: a contact found again joins after later ones.
inline std::vector<GroupMember> sortedMembers(std::vector<GroupMember> members) {
    std::sort(members.begin(), members.end(), [](const GroupMember& a, const GroupMember& b) {
        return std::tie(a.name, a.tel) < std::tie(b.name, b.tel);
    });
    return members;
}

template <class Read, class Write>
void contactRoundTrip(const char* target, const std::uint8_t* data, std::size_t size, Read read,
                      Write write) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    TPhoneBook book;
    ContactGroups groups;
    contact_import::Summary first = contact_import::addTo(book, read(bytes), &groups);
    require(book.Count >= 1 && book.Count <= TPhoneBook::kMaxEntries, target, "count out of range");
    require(first.added == book.Count - 1, target, "added and the book disagree");
    for (int k = book.Count; k <= TPhoneBook::kMaxEntries; ++k) {
        require(book.entry(k).empty(), target, "an entry from the blank slot on holds something");
    }
    for (int k = 1; k < book.Count; ++k) {
        require(!book.entry(k).Name.empty(), target, "a contact without a name");
    }
    require((first.unreadable > 0) == (first.firstUnreadableLine > 0), target,
            "unreadable without its line");

    TPhoneBook again = book;
    require(contact_import::addTo(again, read(bytes)).added == 0, target,
            "the same file imported twice adds contacts");

    TPhoneBook exported;
    ContactGroups exportedGroups;
    contact_import::Summary second =
        contact_import::addTo(exported, read(write(book, groups)), &exportedGroups);
    require(second == contact_import::Summary{book.Count - 1, 0, 0, 0, 0}, target,
            "the export does not import as it was written");
    require(exported.Count == book.Count && exported.Records == book.Records, target,
            "the export imports different contacts");
    // Groups without members are no contact's, so no file carries them. CSV
    // parts a contact's groups by " ::: ", which a group's name may hold.
    for (const ContactGroup& group :
         std::string_view(target) == "vcard" ? groups.all() : std::vector<ContactGroup>{}) {
        const ContactGroup* back = exportedGroups.find(group.name);
        require(group.members.empty() ||
                    (back && sortedMembers(back->members) == sortedMembers(group.members)),
                target, "the export imports different groups");
    }
}

}  // namespace fuzz
