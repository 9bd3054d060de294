/*
 * Checks the phone book store against the bytes of its file and at its limits. Contacts are
 * entries 1 to Count - 1, and entry Count is a blank slot that is saved with them. The fixture
 * writes the given bytes, loads them and reads the file back after a save, so tests can compare
 * memory with disk. load() has to come before saved(), because Save() takes no path of its own.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "common/file_io.h"
#include "phonebook/logic/phone_book.h"
#include "support/temp_folder.h"

namespace {

// The braces take the e-mail before the number, the reverse of the parameters; all are strings, so
// a swap would still compile.
std::string record(const std::string& name, const std::string& tel = "",
                   const std::string& email = "") {
    return phone_record::encode({name, email, tel});
}

// A record is 61 + 31 + 31 bytes: a length byte and 60 for the name, then a length byte and 30
// each for e-mail and number. Zero lengths make all three empty.
const std::string kBlank(123, '\0');

// A book file in a temporary folder, loaded into a store.
class PhoneBookFile : public ::testing::Test {
protected:
    void load(const std::string& bytes) {
        ASSERT_TRUE(fileio::writeFileAtomically(file, bytes));
        std::string error;
        ASSERT_TRUE(book.Load(file, &error, &notice)) << error;
    }
    std::string saved() {
        std::string error;
        EXPECT_TRUE(book.Save(&error)) << error;
        return fileio::readFile(file).value_or("<none>");
    }

    TempFolder folder;
    // Declared after folder, since members are initialized in that order and this one uses it.
    std::filesystem::path file = folder.path() / "DIvore.adr";
    TPhoneBook book;
    std::string notice;
};

TEST_F(PhoneBookFile, AddingToAnEmptyBookWritesTheContactAndABlankSlot) {
    load(kBlank);
    EXPECT_EQ(book.Count, 1);
    EXPECT_FALSE(book.Modified);

    EXPECT_TRUE(book.AddEntry("Anna", "", "0501234567"));
    EXPECT_EQ(book.Count, 2);
    EXPECT_TRUE(book.Modified);
    std::string bytes = saved();
    // Two records of 123 bytes. The blank one has its length bytes at 123, 123 + 61 = 184 and 123
    // + 92 = 215.
    ASSERT_EQ(bytes.size(), 246u);
    EXPECT_EQ(bytes[0], 4);
    EXPECT_EQ(bytes.substr(1, 4), "Anna");
    EXPECT_EQ(bytes[61], 0);
    EXPECT_EQ(bytes[92], 10);
    EXPECT_EQ(bytes.substr(93, 10), "0501234567");
    EXPECT_EQ(bytes[123], 0);
    EXPECT_EQ(bytes[184], 0);
    EXPECT_EQ(bytes[215], 0);
    // A save is no return to an unchanged book: every later close writes again.
    EXPECT_TRUE(book.Modified);
}

TEST_F(PhoneBookFile, DeletingClosesTheGapAndMovesTheBlankSlot) {
    load(record("A") + record("B") + kBlank);
    ASSERT_EQ(book.Count, 3);
    book.DeleteEntry(1);
    EXPECT_EQ(book.Count, 2);
    EXPECT_EQ(book.entry(1).Name, "B");
    EXPECT_TRUE(book.entry(2).empty());
    // This slot lies past Count now, yet must not keep the old text.
    EXPECT_TRUE(book.entry(3).empty());
    EXPECT_EQ(saved(), record("B") + kBlank);
}

TEST_F(PhoneBookFile, ValuesAreCutToTheirFields) {
    load(kBlank);
    std::string longName(75, 'n'), long40(40, '4');
    book.AddEntry(longName, long40, long40);
    EXPECT_EQ(book.entry(1),
              (TPhoneEntry{std::string(60, 'n'), std::string(30, '4'), std::string(30, '4')}));
    // The texts change places: 40 characters fit the name, 75 are cut to the e-mail's 30, and the
    // old number must vanish.
    book.ChangeEntry(1, long40, longName, "");
    EXPECT_EQ(book.entry(1), (TPhoneEntry{long40, std::string(30, 'n'), ""}));
    EXPECT_EQ(book.Count, 2);
}

TEST_F(PhoneBookFile, AFullBookTakesNoMoreAndKeepsItsBlankSlot) {
    load("");
    for (int i = 1; i <= 99; ++i) {
        ASSERT_TRUE(book.AddEntry("c" + std::to_string(i), "", ""));
    }
    EXPECT_TRUE(book.full());
    EXPECT_FALSE(book.AddEntry("one too many", "", ""));
    EXPECT_EQ(book.Count, 100);
    EXPECT_TRUE(book.entry(100).empty());
    EXPECT_EQ(saved().size(), 100u * 123u);
}

TEST_F(PhoneBookFile, ChangeAndDeleteOutsideTheContactsChangeNothing) {
    load(record("A") + kBlank);
    // Before the contacts, the blank slot, past Count, and the last slot of a full book.
    for (int k : {0, 2, 3, 100}) {
        book.ChangeEntry(k, "x", "x", "x");
        book.DeleteEntry(k);
    }
    EXPECT_FALSE(book.Modified);
    EXPECT_EQ(book.Count, 2);
    EXPECT_EQ(book.entry(1).Name, "A");
    EXPECT_TRUE(book.entry(2).empty());
}

// Chosen rows in any order; the blank slot, rows beyond it and contacts
// without a number give no number.
TEST_F(PhoneBookFile, NumbersOfChosenContactsComeInTheBooksOrder) {
    load(record("A", "0501") + record("B") + record("C", " \t\xA0") + record("D", "0504") + kBlank);
    EXPECT_EQ(book.numbersOf({6, 4, 5, 3, 2, 1, 0}), (std::vector<std::string>{"0501", "0504"}));
    EXPECT_TRUE(book.numbersOf({}).empty());
}

TEST_F(PhoneBookFile, AFailedSaveSaysSoAndTheBookStaysChanged) {
    load(record("A") + kBlank);
    book.DeleteEntry(1);
    // With its folder gone the file cannot be written; if Modified were cleared anyway, the
    // deletion would pass for saved.
    std::filesystem::remove_all(folder.path());
    std::string error;
    EXPECT_FALSE(book.Save(&error));
    EXPECT_NE(error.find("DIvore.adr"), std::string::npos) << error;
    EXPECT_TRUE(book.Modified);
}

TEST(PhoneBookLoad, AMissingFileIsRefusedWithAMessage) {
    TempFolder folder;
    TPhoneBook book;
    std::string error;
    EXPECT_FALSE(book.Load(folder.path() / "DIvore.adr", &error));
    EXPECT_NE(error.find("DIvore.adr"), std::string::npos);
}

TEST(PhoneRecord, LengthBytesBeyondTheFieldAreCutToIt) {
    // Taken as they are, a length of 200 would run past the record and 31 into the next field's
    // length byte.
    std::string bytes(123, 'z');
    bytes[0] = static_cast<char>(200);
    bytes[61] = static_cast<char>(31);
    bytes[92] = 3;
    TPhoneEntry entry = phone_record::decode(bytes);
    EXPECT_EQ(entry.Name.size(), 60u);
    EXPECT_EQ(entry.Email.size(), 30u);
    EXPECT_EQ(entry.Tel, "zzz");
}

}  // namespace
