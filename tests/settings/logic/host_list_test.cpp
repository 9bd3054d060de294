/*
 * Checks how a typed host joins the list of hosts and how lines from a file are sorted, both
 * without regard to letter case, Cyrillic included.
 */
#include "settings/logic/host_list.h"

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

// Found by GoogleTest through the argument's type; a failure then shows the case's name instead of
// raw bytes.
void PrintTo(const OkCase& c, std::ostream* os) {
    *os << c.name;
}

class HostsAfterOk : public ::testing::TestWithParam<OkCase> {};

TEST_P(HostsAfterOk, AddsOnlyAHostNotThereInAnyCase) {
    const OkCase& c = GetParam();
    const Hosts before = c.before;
    // A host already there keeps its stored spelling, so "SMTP.Mail.RU" adds nothing. A new one
    // goes in as typed at its sorted place: "B.ru" lands between "a.ru" and "c.ru". The check
    // after this one shows that the argument itself stays unchanged.
    EXPECT_EQ(host_list::withHost(before, c.typed), c.after);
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
    Hosts lines{"smtp.b.ru", "Smtp.A.ru", "", "smtp.b.ru"};
    host_list::sort(lines);
    // The repeated host stays twice, and the empty line stays and comes first.
    EXPECT_EQ(lines, (Hosts{"", "Smtp.A.ru", "smtp.b.ru", "smtp.b.ru"}));
}

}  // namespace
