/*
 * Writes the phone book and its groups out as CSV or vCard: formatOf() settles the format from the
 * file's ending, and write() builds the whole text before replacing the file.
 */
#include "phonebook/logic/contact_export.h"

#include "common/composed.h"

#include "common/cp1251.h"
#include "common/file_io.h"
#include "phonebook/logic/csv_writer.h"
#include "phonebook/logic/vcard_writer.h"

namespace contact_export {

Format formatOf(const std::filesystem::path& file, Format chosen) {
    std::string ending = file.extension().string();
    if (cp1251::equalIgnoringCase(ending, ".csv")) {
        return Format::Csv;
    }
    return cp1251::equalIgnoringCase(ending, ".vcf") ? Format::VCard : chosen;
}

bool write(const TPhoneBook& book, const ContactGroups& groups, const std::filesystem::path& file,
           Format format, std::string* error) {
    std::error_code ec;
    // equivalent() compares the files, not the spelling of the paths, so a link to the book is
    // refused too. A target that does not exist yet gives false and is written.
    if (!book.file().empty() && std::filesystem::equivalent(file, book.file(), ec)) {
        if (error) {
            *error = composed::fill(composed::kExportOverBook, {file.string()});
        }
        return false;
    }
    std::string bytes =
        format == Format::Csv ? csv::write(book, groups) : vcard::write(book, groups);
    return fileio::writeFileAtomically(file, bytes, error);
}

}  // namespace contact_export
