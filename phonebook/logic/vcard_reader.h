#pragma once

#include <string_view>

#include "phonebook/logic/read_contacts.h"

namespace vcard {

// Reads vCard 2.1, 3.0 and 4.0 cards. The name is FN, else N, else the
// first part of ORG; of several TEL or EMAIL the preferred one, else a
// cell one, else the first; a tel: address without its parameters, an
// extension noted. A card without END, or lines outside any card, are
// unreadable.
ReadContacts read(std::string_view bytes);

}  // namespace vcard
