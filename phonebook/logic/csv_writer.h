#pragma once

#include <string>

#include "phonebook/logic/phone_book.h"

namespace csv {

// Every contact of the book under Google Contacts' column names, in UTF-8
// with a byte order mark so that spreadsheet programs take it as such.
std::string write(const TPhoneBook& book);

}  // namespace csv
