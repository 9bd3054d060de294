#pragma once

#include <string_view>

#include "phonebook/logic/read_contacts.h"

namespace csv {

// Reads a table with a header row, separated by commas or semicolons, in
// UTF-8 (with or without a byte order mark) or else Windows-1251. The columns
// are found by the names Google Contacts, Outlook, Thunderbird or a person
// gives them, in English or Russian, in any order.
ReadContacts read(std::string_view bytes);

// A spreadsheet takes a cell that starts like a formula as one; such a text
// is written after a quote, which reading takes off again.
bool needsFormulaGuard(std::string_view text);

}  // namespace csv
