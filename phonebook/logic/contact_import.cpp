/*
 * Turns the bytes of a contacts file into phone book entries and a report for the user. readFile()
 * checks and loads the file, read() picks the vCard or CSV reader, addTo() fits each contact to
 * the book and counts what became of it, and summaryReport() words the counts.
 */
#include "phonebook/logic/contact_import.h"

#include "common/composed.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "common/cp1251.h"
#include "common/file_io.h"
#include "common/trimmed.h"
#include "phonebook/logic/csv_reader.h"
#include "phonebook/logic/vcard_reader.h"

namespace contact_import {
namespace {

// The text in Windows-1251, on one line, without the blanks around it, cut to capacity.
std::string fitted(const std::string& utf8Text, std::size_t capacity) {
    // Converted before the cut, so capacity counts single-byte characters and no character is
    // split.
    std::string text = cp1251::fromUtf8(utf8Text);
    std::replace_if(
        text.begin(), text.end(), [](char c) { return static_cast<std::uint8_t>(c) < 0x20; }, ' ');
    // Cutting may leave a blank at the end, which a second import would not keep.
    return std::string(trimmed(std::string_view(trimmed(text)).substr(0, capacity)));
}

// Keeps the plus sign and everything else not listed: "+7 (495) 123-45.67" becomes "+74951234567".
std::string bareNumber(std::string_view tel) {
    std::string bare;
    std::copy_if(tel.begin(), tel.end(), std::back_inserter(bare), [](char c) {
        return std::string_view(" -.()").find(c) == std::string_view::npos;
    });
    return bare;
}

bool inBook(const TPhoneBook& book, const TPhoneEntry& contact) {
    std::string tel = bareNumber(contact.Tel);
    // Contacts are numbered from 1 and Count is one past the last of them. The e-mail is not
    // compared, so a contact that differs only there counts as present.
    for (int k = 1; k < book.Count; ++k) {
        const TPhoneEntry& entry = book.entry(k);
        if (entry.Name == contact.Name && bareNumber(entry.Tel) == tel) {
            return true;
        }
    }
    return false;
}

std::string count(const std::string& what, int n) {
    return what + ": " + std::to_string(n) + ".";
}

}  // namespace

ReadContacts read(std::string_view bytes) {
    // The byte order mark and leading blanks are skipped only for this test; the chosen reader
    // gets the bytes untouched. A blank text is left to the CSV reader.
    std::string_view text = bytes.substr(0, 3) == "\xEF\xBB\xBF" ? bytes.substr(3) : bytes;
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    return cp1251::startsWithIgnoringCase(text, "BEGIN:VCARD") ? vcard::read(bytes)
                                                               : csv::read(bytes);
}

std::optional<ReadContacts> readFile(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    std::string name = "«" + file.string() + "»";
    // A missing file passes this test and the size test, and fileio::readFile() then gives the
    // reason.
    if (std::filesystem::exists(file, ec) && !std::filesystem::is_regular_file(file, ec)) {
        *error = composed::fill(composed::kNotContacts, {name});
        return std::nullopt;
    }
    if (auto size = std::filesystem::file_size(file, ec); !ec && size > kMaxFileSize) {
        *error = composed::fill(composed::kContactsTooBig,
                                {name, std::to_string(kMaxFileSize / (1024 * 1024))});
        return std::nullopt;
    }
    std::optional<std::string> bytes = fileio::readFile(file, error);
    if (!bytes) {
        return std::nullopt;
    }
    return read(*bytes);
}

Summary addTo(TPhoneBook& book, const ReadContacts& read) {
    Summary summary;
    // Starts with the lines the reader gave up on; contacts that turn out empty after fitting join
    // them below.
    std::vector<int> unreadable = read.unreadableLines;
    for (const ReadContact& contact : read.contacts) {
        TPhoneEntry entry{fitted(contact.name, TPhoneEntry::kNameCapacity),
                          fitted(contact.email, TPhoneEntry::kEmailCapacity),
                          fitted(contact.tel, TPhoneEntry::kTelCapacity)};
        if (entry.empty()) {
            unreadable.push_back(contact.line);
            continue;
        }
        if (entry.Name.empty()) {
            // Done before the search, so importing the same nameless contact again finds the name
            // it was given the first time.
            entry.Name = !entry.Email.empty() ? entry.Email : entry.Tel;
        }
        // The search sees entries added earlier in this loop, so a contact repeated within one
        // file is added once and then counted as present.
        if (inBook(book, entry)) {
            ++summary.present;
        } else if (book.AddEntry(entry.Name, entry.Email, entry.Tel)) {
            ++summary.added;
        } else {
            ++summary.overLimit;
        }
    }
    summary.unreadable = static_cast<int>(unreadable.size());
    if (!unreadable.empty()) {
        // Empty contacts are appended after the reader's own lines, so the list need not be in
        // order and the smallest has to be searched for.
        summary.firstUnreadableLine = *std::min_element(unreadable.begin(), unreadable.end());
    }
    return summary;
}

Reporter::Report summaryReport(const Summary& summary) {
    std::string text =
        std::string(PARLINO_TR_NOOP("Messages", "Импорт контактов завершён.")) + "\n" +
        count(PARLINO_TR_NOOP("Messages", "Добавлено"), summary.added) + "\n" +
        count(PARLINO_TR_NOOP("Messages", "Уже были в книге"), summary.present) + "\n" +
        count(
            composed::fill(composed::kImportOverLimit, {std::to_string(TPhoneBook::kMaxContacts)}),
            summary.overLimit) +
        "\n" + count(PARLINO_TR_NOOP("Messages", "Не удалось прочитать"), summary.unreadable);
    if (summary.unreadable > 0) {
        // Takes the full stop off the last line, "…: 3." becoming "…: 3", and puts that line into
        // a longer phrase that also names the first unreadable line. The new string is complete
        // before text is assigned, so the view into the old one holds long enough.
        text.pop_back();
        const std::size_t line = text.rfind('\n') + 1;
        text = text.substr(0, line) + composed::fill(composed::kImportUnreadable,
                                                     {std::string_view(text).substr(line),
                                                      std::to_string(summary.firstUnreadableLine)});
    }
    bool leftOut = summary.overLimit > 0 || summary.unreadable > 0;
    return {leftOut ? Reporter::Icon::Warning : Reporter::Icon::Information, false,
            PARLINO_TR_NOOP("Messages", "Импорт контактов"), text};
}

}  // namespace contact_import
