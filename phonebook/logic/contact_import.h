#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/reporter.h"
#include "phonebook/logic/contact_groups.h"
#include "phonebook/logic/phone_book.h"
#include "phonebook/logic/read_contacts.h"

namespace contact_import {

struct Summary {
    int added = 0;
    int present = 0;    // the same name and number were in the book already
    int overLimit = 0;  // left out: the book was full
    int unreadable = 0;
    int firstUnreadableLine = 0;
    bool headerless = false;  // a table whose columns were found by what they hold
    // Left out: the number longer than the record holds. The first such contact's name.
    int longNumbers = 0;
    std::string firstLongNumber{};
    // Added with a "?" for what the code page could not hold of the name, as the file wrote it.
    int lossyNames = 0;
    std::string firstLossyName{};
    // Added without the extension of its number.
    int extensionsDropped = 0;
    std::string firstExtensionDropped{};
    bool operator==(const Summary&) const = default;
};

// Address book files are small even with photos; a larger file is refused
// rather than read into memory whole.
constexpr std::uintmax_t kMaxFileSize = 32 * 1024 * 1024;

// A file that starts with a vCard is read as vCards, any other text as CSV,
// in UTF-8, UTF-16 or Windows-1251; nullopt for bytes that are no text.
std::optional<ReadContacts> read(std::string_view bytes);
// The same, from a regular file of at most kMaxFileSize bytes; on failure
// error says why.
std::optional<ReadContacts> readFile(const std::filesystem::path& file, std::string* error);

// Adds the contacts to the book in their order. Each text is turned into
// Windows-1251 (a name's letters without their diacritics where the code page
// lacks them), stripped of line breaks and the blanks around it, and cut to
// its field, but a number longer than its field leaves its contact out; a
// contact without a name is named by its e-mail, else its number. One that
// holds nothing is unreadable; one whose name, letter case aside, and number,
// by its digits alone, match a contact of the book is not added again. Each
// contact added or found in the book joins the groups the file names (but
// Google's own "* myContacts" and "* starred").
Summary addTo(TPhoneBook& book, const ReadContacts& read, ContactGroups* groups = nullptr);

// The one message that tells the user how an import went; a warning when
// something was left out.
Reporter::Report summaryReport(const Summary& summary);

}  // namespace contact_import
