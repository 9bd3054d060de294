#pragma once

#include <filesystem>
#include <string>

#include "phonebook/logic/contact_groups.h"
#include "phonebook/logic/phone_book.h"

namespace contact_export {

enum class Format { VCard, Csv };

// A name ending in .csv is a CSV file, one ending in .vcf a vCard file, any
// other is written as the user chose.
Format formatOf(const std::filesystem::path& file, Format chosen);

// Replaces the file atomically with every contact of the book and the groups
// it is in; on failure error says why. The book's own file is never replaced.
bool write(const TPhoneBook& book, const ContactGroups& groups, const std::filesystem::path& file,
           Format format, std::string* error = nullptr);

}  // namespace contact_export
