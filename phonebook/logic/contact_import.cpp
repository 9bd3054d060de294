/*
 * Brings the contacts of an address book file into a TPhoneBook and reports how it went. readFile
 * checks the path and size and passes the bytes to read, which picks the vCard or the CSV parser.
 * addTo then turns each contact from UTF-8 into Windows-1251, sorts out what cannot be stored and
 * counts the outcomes in a Summary, from which summaryReport builds the message. A file that
 * cannot be read ends in nullopt with an error text; trouble with a single contact is only
 * counted, and the import goes on.
 */
#include "phonebook/logic/contact_import.h"

#include "common/composed.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/cp1251.h"
#include "common/cp1251_folding.h"
#include "common/file_io.h"
#include "common/trimmed.h"
#include "phonebook/logic/contact_text.h"
#include "phonebook/logic/csv_reader.h"
#include "phonebook/logic/vcard_reader.h"

namespace contact_import {
namespace {

// The Windows-1251 text on one line, without the blanks around it.
std::string oneLine(std::string text) {
    // The cast matters where char is signed: the Cyrillic letters of Windows-1251 lie above 0x7F,
    // would compare as negative and turn into blanks.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return static_cast<std::uint8_t>(c) < 0x20; }, ' ');
    return std::string(trimmed(text));
}

// Cut to capacity: cutting may leave a blank at the end, which a second import would not keep.
std::string cut(std::string_view text, std::size_t capacity) {
    return std::string(trimmed(text.substr(0, capacity)));
}

// The entry of the book that is the contact, or 0.
int inBook(const TPhoneBook& book, const TPhoneEntry& contact) {
    const std::string tel = phone_record::digitsOf(contact.Tel);
    // Entry 0 is passed over, which leaves 0 free to mean that nothing was found.
    for (int k = 1; k < book.Count; ++k) {
        const TPhoneEntry& entry = book.entry(k);
        if (cp1251::equalIgnoringCase(entry.Name, contact.Name) &&
            phone_record::digitsOf(entry.Tel) == tel) {
            return k;
        }
    }
    return 0;
}

// The entry must be the one stored in the book: for a contact already there, membership goes by
// its stored fields, not by the file's. Without groups this does nothing.
void joinGroups(ContactGroups* groups, const TPhoneEntry& entry, const ReadContact& contact) {
    if (!groups) {
        return;
    }
    for (const std::string& group : contact.groups) {
        groups->join(memberOf(entry), cp1251::fromUtf8Folded(group));
    }
}

std::string count(const std::string& what, int n) {
    return what + ": " + std::to_string(n) + ".";
}

// How many, and the first one's name, of the contacts something befell.
void note(int& count, std::string& first, const std::string& name) {
    if (count++ == 0) {
        first = name;
    }
}

}  // namespace

std::optional<ReadContacts> read(std::string_view bytes) {
    std::optional<std::string> text = contact_text::textOf(bytes);
    if (!text) {
        return std::nullopt;
    }
    std::string_view start = *text;
    // Blanks are skipped for the format test alone; the parsers get the whole text, so their line
    // numbers count from its start. In a text of blanks only, npos is brought down to the size and
    // the CSV reader gets it.
    start.remove_prefix(std::min(start.find_first_not_of(" \t\r\n"), start.size()));
    return cp1251::startsWithIgnoringCase(start, "BEGIN:VCARD") ? vcard::read(*text)
                                                                : csv::read(*text);
}

std::optional<ReadContacts> readFile(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    std::string name = "«" + file.string() + "»";
    // A path that does not exist passes this check and is left to fileio::readFile.
    if (std::filesystem::exists(file, ec) && !std::filesystem::is_regular_file(file, ec)) {
        *error = composed::fill(composed::kNotContacts, {name});
        return std::nullopt;
    }
    // A size that cannot be found does not refuse the file here. Exactly 32 MiB is still accepted.
    if (auto size = std::filesystem::file_size(file, ec); !ec && size > kMaxFileSize) {
        *error = composed::fill(composed::kContactsTooBig,
                                {name, std::to_string(kMaxFileSize / (1024 * 1024))});
        return std::nullopt;
    }
    std::optional<std::string> bytes = fileio::readFile(file, error);
    if (!bytes) {
        return std::nullopt;
    }
    std::optional<ReadContacts> contacts = read(*bytes);
    if (!contacts) {
        *error = composed::fill(composed::kNotContacts, {name});
    }
    return contacts;
}

// Each contact ends in exactly one of unreadable, longNumbers, present, added or overLimit;
// lossyNames and extensionsDropped count only contacts that were added.
Summary addTo(TPhoneBook& book, const ReadContacts& read, ContactGroups* groups) {
    Summary summary;
    summary.headerless = read.headerless;
    std::vector<int> unreadable = read.unreadableLines;
    for (const ReadContact& contact : read.contacts) {
        std::size_t lost = 0;
        const std::string name = oneLine(cp1251::fromUtf8Folded(contact.name, &lost));
        const std::string tel = oneLine(cp1251::fromUtf8(contact.tel));
        // The number goes in uncut so that its length can be checked below; the name and e-mail
        // are cut at once.
        TPhoneEntry entry{
            cut(name, TPhoneEntry::kNameCapacity),
            cut(oneLine(cp1251::fromUtf8(contact.email)), TPhoneEntry::kEmailCapacity), tel};
        if (entry.empty()) {
            unreadable.push_back(contact.line);
            continue;
        }
        // The summary names a contact as the file does.
        const std::string shownName = name.empty()
                                          ? cp1251::toUtf8(!entry.Email.empty() ? entry.Email : tel)
                                          : oneLine(contact.name);
        // A number cut short would be another one's.
        if (tel.size() > TPhoneEntry::kTelCapacity) {
            note(summary.longNumbers, summary.firstLongNumber, shownName);
            continue;
        }
        // Done before the search of the book, so that a second import of a nameless contact finds
        // the entry stored under its e-mail or number.
        if (entry.Name.empty()) {
            entry.Name = !entry.Email.empty() ? entry.Email : entry.Tel;
        }
        // The search also covers entries added earlier in this loop, so a contact repeated within
        // the file is added once and then counted as present.
        if (const int k = inBook(book, entry)) {
            ++summary.present;
            joinGroups(groups, book.entry(k), contact);
        } else if (book.AddEntry(entry.Name, entry.Email, entry.Tel)) {
            ++summary.added;
            // Relies on AddEntry putting the new entry last.
            joinGroups(groups, book.entry(book.Count - 1), contact);
            if (lost > 0) {
                note(summary.lossyNames, summary.firstLossyName, shownName);
            }
            if (contact.extensionDropped) {
                note(summary.extensionsDropped, summary.firstExtensionDropped, shownName);
            }
        } else {
            ++summary.overLimit;
        }
    }
    summary.unreadable = static_cast<int>(unreadable.size());
    if (!unreadable.empty()) {
        // The lines may be out of order, as empty contacts are appended after the reader's own:
        // {9, 4} must give 4.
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
    // Replaces the last line: pop_back drops its full stop, rfind finds its start, and the rest,
    // such as the label with ": 3", becomes the first argument of a longer message. The view into
    // text is used up before text is assigned anew.
    if (summary.unreadable > 0) {
        text.pop_back();
        const std::size_t line = text.rfind('\n') + 1;
        text = text.substr(0, line) + composed::fill(composed::kImportUnreadable,
                                                     {std::string_view(text).substr(line),
                                                      std::to_string(summary.firstUnreadableLine)});
    }
    if (summary.headerless) {
        text += std::string("\n") +
                PARLINO_TR_NOOP("Messages",
                                "В файле не было строки заголовков: столбцы определены по "
                                "тому, что в них записано.");
    }
    if (summary.longNumbers > 0) {
        text +=
            "\n" + composed::fill(composed::kImportLongNumbers,
                                  {std::to_string(TPhoneEntry::kTelCapacity),
                                   std::to_string(summary.longNumbers), summary.firstLongNumber});
    }
    if (summary.lossyNames > 0) {
        text += "\n" + composed::fill(composed::kImportLossyNames,
                                      {std::to_string(summary.lossyNames), summary.firstLossyName});
    }
    if (summary.extensionsDropped > 0) {
        text += "\n" + composed::fill(composed::kImportExtensionsDropped,
                                      {std::to_string(summary.extensionsDropped),
                                       summary.firstExtensionDropped});
    }
    // Contacts already present and a missing header row lose nothing, so by themselves they leave
    // the icon at Information.
    bool leftOut = summary.overLimit > 0 || summary.unreadable > 0 || summary.longNumbers > 0 ||
                   summary.lossyNames > 0 || summary.extensionsDropped > 0;
    return {leftOut ? Reporter::Icon::Warning : Reporter::Icon::Information, false,
            PARLINO_TR_NOOP("Messages", "Импорт контактов"), text};
}

}  // namespace contact_import
