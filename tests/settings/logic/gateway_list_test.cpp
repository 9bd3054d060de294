/*
 * Checks the notice a GatewayList gives for a domain on a given day, and the data file such lists
 * are made from. The first test builds a list from hand-written lines, good and bad, and asks
 * noticeFor about each case. The second parses the entries of gateways.dat with gatewayClosingOf
 * and looks their domains up in operator.dat, so it needs both files under PARLINO_SOURCE_DIR.
 */
#include "settings/logic/gateway_list.h"

#include <gtest/gtest.h>

#include "common/file_io.h"

namespace {

TEST(GatewayList, TellsAClosedAndAClosingGatewayOnTheDay) {
    const GatewayList list({"; the operators' notices", "gone.example=2025-06-17",
                            "  Never.Example = closed  ", "later.example=2027-03-31",
                            "broken.example=2025-13-01", "nodate.example=", "no equals sign", "",
                            "=2020-01-01"});
    struct Case {
        const char* domain;
        const char* today;
        GatewayNotice notice;
    };
    // The closing date itself already counts as closed: "gone.example" is still to close on
    // 2025-06-16 and closed on 2025-06-17.
    const Case cases[] = {
        {"gone.example", "2025-06-16", {"Шлюз оператора закроется 2025-06-17", false}},
        {"gone.example", "2025-06-17", {"Шлюз оператора закрыт с 2025-06-17", true}},
        {"GONE.example", "2026-01-01", {"Шлюз оператора закрыт с 2025-06-17", true}},
        {"never.example", "2000-01-01", {"Шлюз оператора закрыт", true}},
        {"later.example", "2026-12-26", {"Шлюз оператора закроется 2027-03-31", false}},
        {"broken.example", "2030-01-01", {}},
        {"nodate.example", "2030-01-01", {}},
        {"open.example", "2030-01-01", {}},
        {"", "2030-01-01", {}},
    };
    for (const auto& c : cases) {
        GatewayNotice notice = list.noticeFor(c.domain, c.today);
        EXPECT_EQ(notice.text, c.notice.text) << c.domain << " " << c.today;
        EXPECT_EQ(notice.closed, c.notice.closed) << c.domain << " " << c.today;
    }
}

// Every entry is well formed, follows a comment that says where it comes
// from, and names a gateway of the shipped operator list.
TEST(GatewayList, TheShippedFileIsWellFormed) {
    const std::string data = std::string(PARLINO_SOURCE_DIR) + "/data/";
    auto lines = fileio::readLines(data + "gateways.dat");
    auto operators = fileio::readLines(data + "operator.dat");
    ASSERT_TRUE(lines && operators);
    std::vector<std::string> domains;
    for (const auto& line : *operators) {
        // Keeps what follows the first '='. A line without one is kept whole, since npos + 1 wraps
        // to 0.
        domains.push_back(line.substr(line.find('=') + 1));
    }
    int entries = 0;
    bool sourced = false;
    for (const auto& line : *lines) {
        if (line.starts_with(';')) {
            sourced = line.size() > 2;
            continue;
        }
        auto closing = gatewayClosingOf(line);
        ASSERT_TRUE(closing) << line;
        EXPECT_TRUE(sourced) << line;
        EXPECT_NE(std::find(domains.begin(), domains.end(), closing->domain), domains.end())
            << line;
        // One comment covers one entry, so a second entry straight after the first fails the check
        // above.
        sourced = false;
        ++entries;
    }
    EXPECT_GT(entries, 0);
}

}  // namespace
