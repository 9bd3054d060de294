/*
 * Loads book files of irregular shape, saves them again and checks that no contact is lost on the
 * way. A case gives the bytes, the names the book should hold and whether some contacts did not
 * fit. The test loads the file, compares the book, saves it, looks for a copy beside it and loads
 * the result once more. Two further tests check the text of the notice and that an earlier copy is
 * left alone.
 */
#include <gtest/gtest.h>

#include "common/file_io.h"
#include "phonebook/logic/phone_book.h"
#include "support/temp_folder.h"

namespace {

std::string record(const std::string& name, const std::string& tel = "1") {
    return phone_record::encode({name, "", tel});
}

std::string contacts(int from, int to) {
    std::string bytes;
    for (int i = from; i <= to; ++i) {
        bytes += record("c" + std::to_string(i));
    }
    return bytes;
}

std::vector<std::string> names(int from, int to) {
    std::vector<std::string> list;
    for (int i = from; i <= to; ++i) {
        list.push_back("c" + std::to_string(i));
    }
    return list;
}

// The constructor with a count is needed here: a string made from a plain literal would end at the
// first zero byte.
const std::string kBlank(123, '\0');

struct OddFile {
    const char* name;
    std::string bytes;
    std::vector<std::string> loaded;  // the names of entries 1 to Count - 1
    bool keptBeside;                  // the file held contacts the book could not
};

class PhoneBookOddFile : public ::testing::TestWithParam<OddFile> {};

// Whatever the file holds, the book ends in a blank slot, and every contact
// of the file is in the book or, when it did not fit, in the copy kept beside.
TEST_P(PhoneBookOddFile, LosesNoContact) {
    const OddFile& odd = GetParam();
    TempFolder folder;
    auto file = folder.path() / "DIvore.adr";
    fileio::writeFileAtomically(file, odd.bytes);
    TPhoneBook book;
    std::string notice;
    ASSERT_TRUE(book.Load(file, nullptr, &notice));

    std::vector<std::string> loaded;
    for (int k = 1; k < book.Count; ++k) {
        loaded.push_back(book.entry(k).Name);
    }
    EXPECT_EQ(loaded, odd.loaded);
    EXPECT_TRUE(book.entry(book.Count).empty());
    EXPECT_FALSE(book.Modified);
    EXPECT_EQ(notice.empty(), !odd.keptBeside) << notice;

    // The save comes before the check of the copy because it replaces the file, and with it the
    // contacts that did not fit.
    ASSERT_TRUE(book.Save());
    auto copy = folder.path() / "DIvore.adr.bak";
    if (odd.keptBeside) {
        EXPECT_NE(notice.find("DIvore.adr.bak"), std::string::npos) << notice;
        EXPECT_EQ(fileio::readFile(copy), odd.bytes);
    } else {
        EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"DIvore.adr"});
    }
    TPhoneBook again;
    ASSERT_TRUE(again.Load(file));
    // Whatever shape the first file had, the saved one must load as the same book.
    EXPECT_EQ(again.Count, book.Count);
    EXPECT_EQ(again.Records, book.Records);
}

// Boris cut at 50 bytes keeps the length byte and 49 bytes of the name field, so the name is
// whole; a length of 8 with three bytes left gives "Bor". "\x08" is a literal of its own because
// the B after it would be read as another hex digit. 5 contacts and 150 blank records pass the
// limit of 100, but no contact is lost, so no copy is made. 97 contacts and three blanks fill the
// 100 places, so c101 is left out and the file is kept beside.
INSTANTIATE_TEST_SUITE_P(
    Files, PhoneBookOddFile,
    ::testing::Values(
        OddFile{"empty_file", "", {}, false}, OddFile{"one_blank_record", kBlank, {}, false},
        OddFile{"no_blank_slot", record("Anna"), {"Anna"}, false},
        OddFile{"torn_after_the_name",
                record("Anna") + record("Boris").substr(0, 50),
                {"Anna", "Boris"},
                false},
        OddFile{"torn_inside_the_name",
                record("Anna") + "\x08"
                                 "Bor",
                {"Anna", "Bor"},
                false},
        OddFile{
            "torn_blank_tail", record("Anna") + kBlank + std::string(50, '\0'), {"Anna"}, false},
        OddFile{"blank_records_inside_and_after",
                record("A") + kBlank + record("B") + kBlank + kBlank,
                {"A", "", "B"},
                false},
        OddFile{"blank_records_past_the_room", contacts(1, 5) + std::string(150 * 123, '\0'),
                names(1, 5), false},
        OddFile{"ninety_nine_without_blank_slot", contacts(1, 99), names(1, 99), false},
        OddFile{"a_hundred_full_records", contacts(1, 100), names(1, 99), true},
        OddFile{"room_ending_among_blank_records",
                contacts(1, 97) + kBlank + kBlank + kBlank + record("c101"), names(1, 97), true},
        OddFile{"more_than_a_hundred", contacts(1, 120) + kBlank, names(1, 99), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhoneBookOddFiles, TheNoticeNamesWhatWasLeftOut) {
    TempFolder folder;
    auto file = folder.path() / "DIvore.adr";
    fileio::writeFileAtomically(file, contacts(1, 120));
    TPhoneBook book;
    std::string notice;
    ASSERT_TRUE(book.Load(file, nullptr, &notice));
    // 120 contacts less the 99 that fit leave 21, the first of them c100.
    EXPECT_NE(notice.find("не загружено контактов: 21"), std::string::npos) << notice;
    EXPECT_NE(notice.find("«c100»"), std::string::npos) << notice;
}

// An earlier copy is the user's: a later one goes beside it.
TEST(PhoneBookOddFiles, AnEarlierCopyStays) {
    TempFolder folder;
    auto file = folder.path() / "DIvore.adr";
    fileio::writeFileAtomically(folder.path() / "DIvore.adr.bak", "earlier");
    fileio::writeFileAtomically(file, contacts(1, 100));
    TPhoneBook book;
    ASSERT_TRUE(book.Load(file));
    ASSERT_TRUE(book.Save());
    // The second save must not add another copy: the list below ends at "bak2".
    ASSERT_TRUE(book.Save());
    EXPECT_EQ(folder.fileNames(),
              (std::vector<std::string>{"DIvore.adr", "DIvore.adr.bak", "DIvore.adr.bak2"}));
    EXPECT_EQ(fileio::readFile(folder.path() / "DIvore.adr.bak"), "earlier");
    EXPECT_EQ(fileio::readFile(folder.path() / "DIvore.adr.bak2"), contacts(1, 100));
}

}  // namespace
