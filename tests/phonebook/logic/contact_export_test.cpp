/*
 * Writes a small phone book as vCard and as CSV and examines the files. One test, run for each
 * format, imports the file into an empty book and expects the same contacts; the others look at
 * the exact bytes, at how the format is chosen and at the refusal to overwrite the book's own
 * file. sampleBook supplies the contacts, picked so that each needs some escaping, folding or
 * guarding.
 */
#include "phonebook/logic/contact_export.h"

#include <gtest/gtest.h>

#include "common/cp1251.h"
#include "common/file_io.h"
#include "phonebook/logic/contact_import.h"
#include "support/temp_folder.h"

namespace {

// Cyrillic, a name longer than a folded line, the characters either format must escape.
TPhoneBook sampleBook() {
    TPhoneBook book;
    // The arguments are name, e-mail and phone, in the book's Windows-1251, while the exported
    // files are UTF-8.
    book.AddEntry(cp1251::fromUtf8("Олена Коваленко"), "olena@mail.example", "+380 (67) 765-43-21");
    book.AddEntry(cp1251::fromUtf8("Олександра Вікторівна Костянтинопольська-Ярошенко"), "",
                  "0501112233");
    book.AddEntry("Smith, Jones; \"Co\" \\ =1+2", "a,b@x.example", "+1 555 0100");
    book.AddEntry("-minus", "@at", "");
    return book;
}

// The parameter is the format, and the file's ending is made to agree with it.
class Export : public ::testing::TestWithParam<contact_export::Format> {
protected:
    std::string exported(const TPhoneBook& book) {
        std::string error;
        EXPECT_TRUE(contact_export::write(book, {}, file(), GetParam(), &error)) << error;
        return fileio::readFile(file()).value_or("");
    }
    std::filesystem::path file() const {
        return folder.path() /
               (GetParam() == contact_export::Format::Csv ? "book.csv" : "book.vcf");
    }
    TempFolder folder;
};

TEST_P(Export, ImportedIntoAnEmptyBookGivesTheSameContacts) {
    TPhoneBook book = sampleBook();
    TPhoneBook again;
    auto summary = contact_import::addTo(again, *contact_import::read(exported(book)));
    // Count is one more than the number of contacts, which sit at 1 to Count - 1. With four
    // contacts all four are added, and the other tallies stay at zero.
    EXPECT_EQ(summary, (contact_import::Summary{book.Count - 1, 0, 0, 0, 0}));
    ASSERT_EQ(again.Count, book.Count);
    for (int k = 1; k < book.Count; ++k) {
        EXPECT_EQ(again.entry(k), book.entry(k)) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, Export, ::testing::Values(contact_export::Format::VCard, contact_export::Format::Csv),
    [](const auto& info) { return info.param == contact_export::Format::Csv ? "Csv" : "VCard"; });

TEST(ContactExport, TheFilesEndingChoosesTheFormatElseTheUsersChoice) {
    using contact_export::Format;
    // The ending counts in capitals too; one that is unknown or absent leaves the choice to the
    // second argument.
    EXPECT_EQ(contact_export::formatOf("a/book.CSV", Format::VCard), Format::Csv);
    EXPECT_EQ(contact_export::formatOf("a/book.vcf", Format::Csv), Format::VCard);
    EXPECT_EQ(contact_export::formatOf("a/book.txt", Format::Csv), Format::Csv);
    EXPECT_EQ(contact_export::formatOf("a/book", Format::VCard), Format::VCard);
}

TEST(ContactExport, NeverReplacesTheBooksOwnFile) {
    TempFolder folder;
    auto file = folder.path() / "DIvore.adr";
    std::string record = phone_record::encode({"Anna", "", "1"}) + std::string(123, '\0');
    ASSERT_TRUE(fileio::writeFileAtomically(file, record));
    TPhoneBook book;
    ASSERT_TRUE(book.Load(file));
    std::string error;
    // The extra "." spells the same file differently, so comparing the two paths as plain text
    // would not catch it.
    EXPECT_FALSE(contact_export::write(book, {}, folder.path() / "." / "DIvore.adr",
                                       contact_export::Format::VCard, &error));
    EXPECT_NE(error.find("DIvore.adr"), std::string::npos);
    EXPECT_EQ(fileio::readFile(file), record);
}

TEST(VCardExport, FoldsLongLinesAt75OctetsBetweenCharacters) {
    std::string bytes = [] {
        TempFolder folder;
        auto file = folder.path() / "book.vcf";
        EXPECT_TRUE(contact_export::write(sampleBook(), {}, file, contact_export::Format::VCard));
        return fileio::readFile(file).value_or("");
    }();
    EXPECT_EQ(bytes.substr(0, 26), "BEGIN:VCARD\r\nVERSION:4.0\r\n");
    // Commas, semicolons and backslashes get a backslash; quotes stay as they are.
    EXPECT_NE(bytes.find("FN:Smith\\, Jones\\; \"Co\" \\\\ =1+2\r\n"), std::string::npos);
    std::size_t folds = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t end = bytes.find("\r\n", at);
        ASSERT_NE(end, std::string::npos) << "a line without CR LF";
        std::string_view line(bytes.data() + at, end - at);
        // The space that opens a continued line counts towards the 75 octets, the CR LF does not.
        EXPECT_LE(line.size(), 75u) << line;
        folds += line.starts_with(' ');
        // A fold never falls inside a character: no line starts with a continuation byte.
        std::string_view rest = line.starts_with(' ') ? line.substr(1) : line;
        // In UTF-8 a continuation byte has 10 as its top bits: 0x9E & 0xC0 is 0x80, so a line
        // starting with it would have split a letter.
        EXPECT_TRUE(rest.empty() || (static_cast<unsigned char>(rest[0]) & 0xC0) != 0x80) << line;
        at = end + 2;
    }
    // The long name alone takes 95 octets, 46 letters of two and three of one, so at least one
    // fold is certain.
    EXPECT_GE(folds, 1u);
}

TEST(CsvExport, StartsWithAByteOrderMarkAndGooglesColumnsAndGuardsFormulas) {
    TempFolder folder;
    auto file = folder.path() / "book.csv";
    ASSERT_TRUE(contact_export::write(sampleBook(), {}, file, contact_export::Format::Csv));
    std::vector<std::string> lines = fileio::splitLines(fileio::readFile(file).value_or(""));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "\xEF\xBB\xBFName,Phone 1 - Value,E-mail 1 - Value");
    EXPECT_EQ(lines[1], "Олена Коваленко,+380 (67) 765-43-21,olena@mail.example");
    // The comma and quotes force quoting, with inner quotes doubled. The "=" is not at the start
    // of the field, so it gets no guard, and neither does the phone's leading "+".
    EXPECT_EQ(lines[3], "\"Smith, Jones; \"\"Co\"\" \\ =1+2\",+1 555 0100,\"a,b@x.example\"");
    // An apostrophe keeps a spreadsheet from taking a leading "-" or "@" for a formula; the import
    // takes it off again, as the round trip above shows.
    EXPECT_EQ(lines[4], "'-minus,,'@at");
}

}  // namespace
