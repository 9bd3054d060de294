#include "phonebook/logic/contact_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <vector>

#include "common/cp1251.h"
#include "common/file_io.h"
#include "support/temp_folder.h"

namespace {

// A contact of the book in UTF-8: name, phone, e-mail, as the grid shows them.
struct Shown {
    std::string name, tel, email;
    bool operator==(const Shown&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Shown& s) {
        return out << s.name << "|" << s.tel << "|" << s.email;
    }
};

std::vector<Shown> contactsOf(const TPhoneBook& book) {
    std::vector<Shown> shown;
    for (int k = 1; k < book.Count; ++k) {
        const TPhoneEntry& e = book.entry(k);
        shown.push_back({cp1251::toUtf8(e.Name), cp1251::toUtf8(e.Tel), cp1251::toUtf8(e.Email)});
    }
    return shown;
}

ReadContacts fixture(const std::string& name) {
    auto path = std::filesystem::path(PARLINO_SOURCE_DIR) / "tests/phonebook/logic/contacts" / name;
    std::string error;
    auto read = contact_import::readFile(path, &error);
    EXPECT_TRUE(read) << error;
    return read.value_or(ReadContacts{});
}

ReadContacts oneContact(const std::string& name, const std::string& tel,
                        const std::string& email = "", int line = 1) {
    return {{{name, tel, email, line}}, {}};
}

using Summary = contact_import::Summary;

struct Dialect {
    const char* file;
    std::vector<Shown> contacts;
    Summary summary;
    bool notContacts = false;  // refused whole as no contacts file
};

class ImportedFile : public ::testing::TestWithParam<Dialect> {};

// Each file as its program writes it, read into an empty book.
TEST_P(ImportedFile, GivesItsContacts) {
    if (GetParam().notContacts) {
        auto path = std::filesystem::path(PARLINO_SOURCE_DIR) / "tests/phonebook/logic/contacts" /
                    GetParam().file;
        std::string error;
        EXPECT_FALSE(contact_import::readFile(path, &error));
        EXPECT_EQ(error, "«" + path.string() + "» — не файл с контактами.");
        return;
    }
    TPhoneBook book;
    contact_import::Summary summary = contact_import::addTo(book, fixture(GetParam().file));
    EXPECT_EQ(contactsOf(book), GetParam().contacts);
    EXPECT_EQ(summary, GetParam().summary);
}

INSTANTIATE_TEST_SUITE_P(
    Dialects, ImportedFile,
    ::testing::Values(
        // Folded quoted-printable UTF-8, three numbers of which a bare PREF one, a card
        // named by N alone, a card with only an e-mail, a Windows-1251 card.
        Dialect{"android_21.vcf",
                {{"Иван Петрович Сергеев", "+380501112233", "ivan@example.ua"},
                 {"Anna Smith", "067 123 45 67", ""},
                 {"only@mail.example", "", "only@mail.example"},
                 {"Олег Гнатюк", "0671112233", ""}},
                {4, 0, 0, 0, 0}},
        // type=pref among three numbers and two addresses; a card named by its ORG.
        Dialect{"ios_30.vcf",
                {{"Олена Коваленко", "+380 (67) 765-43-21", "olena@icloud.example"},
                 {"Smith, Jones & Co", "+1 555 0100", ""}},
                {2, 0, 0, 0, 0}},
        Dialect{
            "google_30.vcf",
            {{"Dmytro Bondar", "+380631234567", "dmytro@gmail.example"},
             {"Олександра-Вікторія Костянтинівна Ярошенко-Будьківська", "+380 96 000 00 01", ""}},
            {2, 0, 0, 0, 0}},
        // PREF=1 before PREF=2, else the cell number; a tel: address.
        Dialect{"thunderbird_40.vcf",
                {{"Марина Шевчук", "+380 50 765 43 21", "marina@mail.example"},
                 {"Oleg, Jr.", "+380-67-000-00-00", ""}},
                {2, 0, 0, 0, 0}},
        // Lines outside a card, a card with nothing, one cut short by the next, one by the end.
        Dialect{"malformed.vcf",
                {{"Good One", "111", ""}, {"Second Good", "222", ""}},
                {2, 0, 0, 4, 6}},
        // A note with a line break inside quotes, several addresses in one cell, given
        // and family names, doubled quotes.
        Dialect{"google.csv",
                {{"Тарас Мельник", "+380 67 111 22 33", "taras@gmail.example"},
                 {"Ірина Бойко", "+380501230000", ""},
                 {"Quote \"The Boss\" Man", "+1 555 0199", ""}},
                {3, 0, 0, 0, 0}},
        Dialect{"outlook.csv",
                {{"John Doe", "+1 917 555 0111", "john@acme.example"},
                 {"Acme Corp", "+1 212 555 0199", ""}},
                {2, 0, 0, 0, 0}},
        // Russian Outlook in Windows-1251: "Имя" beside "Фамилия" is the given name.
        Dialect{"outlook_ru.csv",
                {{"Пётр Ильич Чайковский", "+7 916 111-22-33", "petr@mail.example"}},
                {1, 0, 0, 0, 0}},
        Dialect{"thunderbird.csv",
                {{"Олег Ткаченко", "+380 93 555 66 77", "oleg@ukr.example"}},
                {1, 0, 0, 0, 0}},
        Dialect{"plain.csv", {{"Anna", "0501234567", "anna@x.example"}}, {1, 0, 0, 0, 0}},
        // Semicolons, Windows-1251, an empty row skipped, a row of nothing known unreadable.
        Dialect{"russian_1251.csv",
                {{"Сергій Коваль", "+380 (50) 111-22-33", "serhiy@ukr.example"},
                 {"Петренко; Ольга", "066 777 88 99", ""}},
                {2, 0, 0, 1, 5}},
        // Google's labels: a mobile one wins, in English or Ukrainian, marked primary or not,
        // the first of its several; else the first number.
        Dialect{"google_labels.csv",
                {{"Тарас Мельник", "+380 67 111 22 33", ""},
                 {"Ірина Бойко", "+380501230000", "iryna@gmail.example"},
                 {"Олена Кравець", "+380 63 333 44 55", ""},
                 {"Петр Сидоров", "+7 916 111 22 33", ""},
                 {"John Doe", "+1 212 555 0100", ""}},
                {5, 0, 0, 0, 0}},
        // A tel: address's extension and phone context are no part of its number.
        Dialect{"tel_uri_40.vcf",
                {{"Office Kyiv", "+380441234000", ""},
                 {"Local Desk", "0501234000", ""},
                 {"Second Office", "+380441234001", ""}},
                {.added = 3, .extensionsDropped = 2, .firstExtensionDropped = "Office Kyiv"}},
        // A spreadsheet's "Unicode text", and a vCard saved as UTF-16 big-endian.
        Dialect{"unicode_text_utf16le.txt",
                {{"Оксана Ґудзь", "+380 50 111 00 01", "oksana@ukr.example"},
                 {"Jurgen Muller", "+49 30 1234567", ""}},
                {2, 0, 0, 0, 0}},
        Dialect{"utf16be.vcf",
                {{"Ярослава Їжак", "+380 67 000 11 22", "yaroslava@ukr.example"}},
                {1, 0, 0, 0, 0}},
        // Plain name, phone and e-mail columns with no header row.
        Dialect{"no_header.csv",
                {{"Anna Smith", "+380 50 123 45 67", ""},
                 {"Bohdan", "0671234567", "bohdan@ukr.example"},
                 {"Carol", "+1 555 0100", "carol@x.example"}},
                {.added = 3, .headerless = true}},
        // A number longer than the record holds would be stored as another one.
        Dialect{"long_number.vcf",
                {{"Just Fits", "+380 (44) 123-45-67, 123-45-68", ""}},
                {.added = 1, .longNumbers = 1, .firstLongNumber = "Call Centre"}},
        // Diacritics dropped, decomposed Cyrillic letters joined; what is left becomes "?".
        Dialect{"lossy_names.vcf",
                {{"Jurgen Muller", "+49 30 1234567", ""},
                 {"Lukasz Zolc-Senor Ca Ore ss", "+48 22 1234567", ""},
                 {"Zoe ???", "+852 1234 5678", ""},
                 {"?лия ?лиева", "+7 701 123 45 67", ""},
                 {"Сергій Йосипенко", "+380 50 765 00 11", ""}},
                {.added = 5, .lossyNames = 2, .firstLossyName = "Zoë 李小龍"}},
        // A picture named as a vCard.
        Dialect{"binary.vcf", {}, {}, true}),
    [](const auto& info) {
        std::string name = info.param.file;
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

// A folder, a device or a file too large to be an address book is refused before it is read.
TEST(ContactImport, OnlyARegularFileOfBoundedSizeIsRead) {
    TempFolder folder;
    auto large = folder.path() / "large.vcf";
    ASSERT_TRUE(fileio::writeFileAtomically(large, ""));
    std::filesystem::resize_file(large, contact_import::kMaxFileSize + 1);  // sparse
    for (const std::filesystem::path& file :
         {large, folder.path(), std::filesystem::path("/dev/zero"),
          folder.path() / "missing.csv"}) {
        std::string error;
        EXPECT_FALSE(contact_import::readFile(file, &error)) << file;
        EXPECT_NE(error.find(file.filename().string()), std::string::npos) << error;
    }
}

TEST(ContactImport, TextsAreTurnedIntoTheCodePageAndCutAsTheStoreDoes) {
    TPhoneBook book;
    std::string longName = "  Ёлка " + std::string(70, 'x') + "  ";
    contact_import::addTo(book, oneContact(longName, "+380\t50 😀", "a@b.example\r\n"));
    ASSERT_EQ(book.Count, 2);
    EXPECT_EQ(book.entry(1).Name, cp1251::fromUtf8("Ёлка ") + std::string(55, 'x'));
    EXPECT_EQ(book.entry(1).Tel, "+380 50 ?");
    EXPECT_EQ(book.entry(1).Email, "a@b.example");
}

TEST(ContactImport, ASameNameAndNumberIsAlreadyThere) {
    TPhoneBook book;
    book.AddEntry("Anna", "", "+380 (50) 123-45-67");
    // Names without their letter case, numbers by their digits alone, as the book finds a number.
    ReadContacts read{{{"Anna", "+380.50.1234567", "new@mail.example", 1},
                       {"Anna", "+380501234568", "", 2},
                       {"ANNA", "380501234567", "", 3},
                       {"Anna", "0501234567", "", 4},
                       {"Boris", "", "", 5},
                       {"Boris", " ", "", 6}},
                      {}};
    contact_import::Summary summary = contact_import::addTo(book, read);
    EXPECT_EQ(summary, (contact_import::Summary{3, 3, 0, 0, 0}));
    EXPECT_EQ(contactsOf(book), (std::vector<Shown>{{"Anna", "+380 (50) 123-45-67", ""},
                                                    {"Anna", "+380501234568", ""},
                                                    {"Anna", "0501234567", ""},
                                                    {"Boris", "", ""}}));
}

TEST(ContactImport, WhatPassesTheLimitIsLeftOutAndTheBlankSlotStays) {
    TPhoneBook book;
    for (int i = 0; i < 97; ++i) {
        book.AddEntry("c" + std::to_string(i), "", std::to_string(i));
    }
    ReadContacts read{{{"c0", "0", "", 1},
                       {"new1", "1", "", 2},
                       {"new2", "2", "", 3},
                       {"new3", "3", "", 4},
                       {"c5", "5", "", 5}},
                      {}};
    contact_import::Summary summary = contact_import::addTo(book, read);
    EXPECT_EQ(summary, (contact_import::Summary{2, 2, 1, 0, 0}));
    EXPECT_EQ(book.Count, TPhoneBook::kMaxEntries);
    EXPECT_TRUE(book.entry(TPhoneBook::kMaxEntries).empty());
    EXPECT_EQ(book.entry(99).Name, "new2");
}

TEST(ContactImport, TheSummaryTellsEveryCountAndTheFirstUnreadableLine) {
    auto report = contact_import::summaryReport({3, 1, 2, 4, 17});
    EXPECT_EQ(report.icon, Reporter::Icon::Warning);
    EXPECT_EQ(report.text,
              "Импорт контактов завершён.\n"
              "Добавлено: 3.\n"
              "Уже были в книге: 1.\n"
              "Не поместилось (в книге не больше 99 контактов): 2.\n"
              "Не удалось прочитать: 4 (первая такая запись — в строке 17).");
    auto noted = contact_import::summaryReport({.added = 2,
                                                .headerless = true,
                                                .longNumbers = 2,
                                                .firstLongNumber = "Call Centre",
                                                .lossyNames = 1,
                                                .firstLossyName = "Zoë 李",
                                                .extensionsDropped = 3,
                                                .firstExtensionDropped = "Office"});
    EXPECT_EQ(noted.icon, Reporter::Icon::Warning);
    EXPECT_EQ(noted.text.substr(noted.text.find("Не удалось прочитать: 0.")),
              "Не удалось прочитать: 0.\n"
              "В файле не было строки заголовков: столбцы определены по тому, что в них "
              "записано.\n"
              "Не добавлено, номер длиннее 30 знаков: 2 (первый такой контакт — «Call Centre»).\n"
              "Имена, в которых буквы вне кодировки Windows-1251 заменены на «?»: 1 (первое — "
              "«Zoë 李»).\n"
              "Добавочные номера отброшены (книга их не хранит): 3 (первый — у «Office»).");
    auto clean = contact_import::summaryReport({5, 0, 0, 0, 0});
    EXPECT_EQ(clean.icon, Reporter::Icon::Information);
    EXPECT_EQ(clean.text.substr(clean.text.rfind('\n') + 1), "Не удалось прочитать: 0.");
}

}  // namespace
