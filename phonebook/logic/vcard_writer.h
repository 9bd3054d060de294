#pragma once

#include <string>

#include "phonebook/logic/phone_book.h"

namespace vcard {

// Every contact of the book as a vCard 4.0 card: UTF-8, CR LF, lines folded
// at 75 octets.
std::string write(const TPhoneBook& book);

}  // namespace vcard
