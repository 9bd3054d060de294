#include "settings/logic/options_rules.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Hosts = std::vector<std::string>;

struct OkCase {
    const char* name;
    Hosts before;
    std::string typed;
    Hosts after;
};

void PrintTo(const OkCase& c, std::ostream* os) {
    *os << c.name;
}

class HostsAfterOk : public ::testing::TestWithParam<OkCase> {};

TEST_P(HostsAfterOk, AddsOnlyAHostNotThereInAnyCase) {
    const OkCase& c = GetParam();
    const Hosts before = c.before;
    EXPECT_EQ(options_rules::hostsAfterOk(before, c.typed), c.after);
    EXPECT_EQ(before, c.before);
}

// "\xcf\xce\xd7\xd2\xc0" is "ПОЧТА", "\xef\xee\xf7\xf2\xe0" is "почта" in Windows-1251.
INSTANTIATE_TEST_SUITE_P(
    Table, HostsAfterOk,
    ::testing::Values(OkCase{"other_case",
                             {"localhost", "smtp.mail.ru"},
                             "SMTP.Mail.RU",
                             {"localhost", "smtp.mail.ru"}},
                      OkCase{"cyrillic_other_case",
                             {"a", "\xef\xee\xf7\xf2\xe0"},
                             "\xcf\xce\xd7\xd2\xc0",
                             {"a", "\xef\xee\xf7\xf2\xe0"}},
                      OkCase{
                          "new_in_the_middle", {"a.ru", "c.ru"}, "B.ru", {"a.ru", "B.ru", "c.ru"}},
                      OkCase{"new_at_the_end", {"a.ru"}, "z.ru", {"a.ru", "z.ru"}},
                      OkCase{"into_an_empty_list", {}, "mail.example.org", {"mail.example.org"}},
                      OkCase{"empty_host_first", {"a.ru"}, "", {"", "a.ru"}},
                      OkCase{"empty_host_once", {"", "a.ru"}, "", {"", "a.ru"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HostsFromFile, SortsIgnoringCaseAndKeepsEveryLine) {
    EXPECT_EQ(options_rules::hostsFromFile({"smtp.b.ru", "Smtp.A.ru", "", "smtp.b.ru"}),
              (Hosts{"", "Smtp.A.ru", "smtp.b.ru", "smtp.b.ru"}));
}

}  // namespace

TEST(JournalDays, AStoredChoiceOutsideTheListJoinsItInOrderWithItsWord) {
    using options_rules::journalDayChoices;
    using options_rules::journalDaysCaption;
    EXPECT_EQ(journalDayChoices(30), (std::vector<std::uint32_t>{0, 7, 30, 90, 365}));
    EXPECT_EQ(journalDayChoices(14), (std::vector<std::uint32_t>{0, 7, 14, 30, 90, 365}));
    EXPECT_EQ(journalDayChoices(1000), (std::vector<std::uint32_t>{0, 7, 30, 90, 365, 1000}));
    const std::pair<std::uint32_t, const char*> captions[] = {
        {0, "всегда"},   {1, "1 день"},   {3, "3 дня"},   {7, "7 дней"},
        {11, "11 дней"}, {21, "21 день"}, {22, "22 дня"}, {112, "112 дней"},
    };
    for (const auto& [days, caption] : captions) {
        EXPECT_EQ(journalDaysCaption(days), caption) << days;
    }
}
