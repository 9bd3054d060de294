#pragma once

#include <string_view>

#include "phonebook/logic/read_contacts.h"

namespace csv {

// Reads a table separated by commas, semicolons or tabs, in UTF-8 (with or
// without a byte order mark) or else Windows-1251. The columns are found by
// the names Google Contacts, Outlook, Thunderbird or a person gives them in
// its header row, in English or Russian, in any order; of Google's numbers
// the first labelled as a mobile wins. A first row that holds a phone number
// is no header: the columns are then found by what they hold.
ReadContacts read(std::string_view bytes);

// A spreadsheet takes a cell that starts like a formula as one; such a text
// is written after a quote, which reading takes off again.
bool needsFormulaGuard(std::string_view text);

}  // namespace csv
