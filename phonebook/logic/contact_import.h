#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/reporter.h"
#include "phonebook/logic/phone_book.h"
#include "phonebook/logic/read_contacts.h"

namespace contact_import {

struct Summary {
    int added = 0;
    int present = 0;    // the same name and number were in the book already
    int overLimit = 0;  // left out: the book was full
    int unreadable = 0;
    int firstUnreadableLine = 0;
    bool operator==(const Summary&) const = default;
};

// Address book files are small even with photos; a larger file is refused
// rather than read into memory whole.
constexpr std::uintmax_t kMaxFileSize = 32 * 1024 * 1024;

// A file that starts with a vCard is read as vCards, any other as CSV.
ReadContacts read(std::string_view bytes);
// The same, from a regular file of at most kMaxFileSize bytes; on failure
// error says why.
std::optional<ReadContacts> readFile(const std::filesystem::path& file, std::string* error);

// Adds the contacts to the book in their order. Each text is turned into
// Windows-1251, stripped of line breaks and the blanks around it, and cut to
// its field; a contact without a name is named by its e-mail, else its
// number. One that holds nothing is unreadable; one whose name and number,
// the number without blanks, dashes, dots and brackets, match a contact of
// the book is not added again.
Summary addTo(TPhoneBook& book, const ReadContacts& read);

// The one message that tells the user how an import went; a warning when
// something was left out.
Reporter::Report summaryReport(const Summary& summary);

}  // namespace contact_import
