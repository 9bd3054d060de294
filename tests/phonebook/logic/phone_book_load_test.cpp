/*
 * Loads book files of various shapes and checks the state of the book afterwards, then checks the
 * record format on its own. The parameterised test writes the bytes of a case to a temporary file,
 * loads it and looks at the count, the blank slot at the end and the last contact. The other tests
 * call the record encoder or decoder directly, or load a path where no file exists.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "common/file_io.h"
#include "phonebook/logic/phone_book.h"
#include "support/temp_folder.h"

namespace {

std::string record(const std::string& name, const std::string& tel) {
    return phone_record::encode({name, "", tel});
}

struct Case {
    const char* name;
    std::string bytes;
    int count;
    std::string lastContact;  // name of entry Count - 1, if any
};

// GoogleTest calls this to print a parameter, so a failure shows the case's name instead of its
// raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class PhoneBookLoad : public ::testing::TestWithParam<Case> {};

// Whatever the file holds, the book keeps its blank slot last and at most 100 entries.
TEST_P(PhoneBookLoad, KeepsABlankSlotLast) {
    TempFolder folder;
    auto path = folder.path() / "DIvore.adr";
    fileio::writeFileAtomically(path, GetParam().bytes);
    TPhoneBook book;
    ASSERT_TRUE(book.Load(path));
    // Count includes the blank slot: a file with one contact gives 2, an empty file 1.
    EXPECT_EQ(book.Count, GetParam().count);
    EXPECT_TRUE(book.entry(book.Count).empty());
    if (!GetParam().lastContact.empty()) {
        EXPECT_EQ(book.entry(book.Count - 1).Name, GetParam().lastContact);
    }
    EXPECT_FALSE(book.Modified);
}

std::string contacts(int n) {
    std::string bytes;
    for (int i = 1; i <= n; ++i) {
        bytes += record("c" + std::to_string(i), "0");
    }
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, PhoneBookLoad,
    ::testing::Values(
        Case{"one_blank_record", std::string(123, '\0'), 1, ""}, Case{"empty_file", "", 1, ""},
        Case{"contact_and_blank", record("Anna", "0501234567") + record("", ""), 2, "Anna"},
        Case{"no_blank_slot", record("Anna", "1"), 2, "Anna"},
        Case{"torn_last_record", record("Anna", "1") + std::string(50, 'x'), 2, "Anna"},
        Case{"more_than_a_hundred", contacts(120), 100, "c99"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhoneRecord, LengthBytesBeyondTheFieldAreCutToIt) {
    std::string bytes(123, 'z');
    // Where char is signed this is stored as -56, so the length has to be read as unsigned to give
    // 200 and be cut to 60.
    bytes[0] = static_cast<char>(200);
    bytes[61] = static_cast<char>(31);
    bytes[92] = 3;
    TPhoneEntry entry = phone_record::decode(bytes);
    EXPECT_EQ(entry.Name.size(), 60u);
    EXPECT_EQ(entry.Email.size(), 30u);
    EXPECT_EQ(entry.Tel, "zzz");
}

TEST(PhoneRecord, EncodesTheFileLayout) {
    std::string bytes = phone_record::encode({"Anna", "", "0501234567"});
    ASSERT_EQ(bytes.size(), 123u);
    EXPECT_EQ(bytes[0], 4);
    EXPECT_EQ(bytes.substr(1, 4), "Anna");
    // The name takes bytes 0 to 60, a length and 60 characters; the e-mail's length follows at 61
    // and the phone's at 92.
    EXPECT_EQ(bytes[61], 0);
    EXPECT_EQ(bytes[92], 10);
    EXPECT_EQ(bytes.substr(93, 10), "0501234567");
}

TEST(PhoneBookLoad, AMissingFileIsRefusedWithAMessage) {
    TempFolder folder;
    TPhoneBook book;
    std::string error;
    EXPECT_FALSE(book.Load(folder.path() / "DIvore.adr", &error));
    EXPECT_NE(error.find("DIvore.adr"), std::string::npos);
}

}  // namespace
