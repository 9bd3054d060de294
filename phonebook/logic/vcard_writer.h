#pragma once

#include <string>

#include "phonebook/logic/contact_groups.h"
#include "phonebook/logic/phone_book.h"

namespace vcard {

// Every contact of the book as a vCard 4.0 card, its groups as CATEGORIES:
// UTF-8, CR LF, lines folded at 75 octets.
std::string write(const TPhoneBook& book, const ContactGroups& groups);

}  // namespace vcard
