#pragma once

#include <string>

#include "phonebook/logic/contact_groups.h"
#include "phonebook/logic/phone_book.h"

namespace csv {

// Every contact of the book under Google Contacts' column names, in UTF-8
// with a byte order mark so that spreadsheet programs take it as such; the
// groups, where there are any, in Google's "Group Membership".
std::string write(const TPhoneBook& book, const ContactGroups& groups);

}  // namespace csv
