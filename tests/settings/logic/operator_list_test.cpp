/*
 * Checks the list built from "name=domain" lines: the sorted names and the lookups by name, which
 * ignore letter case.
 */
#include "settings/logic/operator_list.h"

#include <gtest/gtest.h>

#include "support/win_bytes.h"

namespace {

TEST(OperatorList, NamesAreSortedWithoutRegardToCaseAndEqualNamesAllStay) {
    OperatorList list({win("Киевстар=sms.kyivstar.net"), "beta", "Alpha=a.net", win("альфа=x"),
                       win("АЛЬФА=y"), ""});
    using V = std::vector<std::string>;
    EXPECT_EQ(list.sortedNames(),
              (V{"", "Alpha", "beta", win("альфа"), win("АЛЬФА"), win("Киевстар")}));
    // Index 3 holds "альфа", not the exact spelling at 4: the first name equal without regard to
    // case wins.
    EXPECT_EQ(OperatorList::find(list.sortedNames(), win("АЛЬФА")), 3u);
    EXPECT_EQ(OperatorList::find(list.sortedNames(), "gamma"), std::nullopt);
}

TEST(OperatorList, DomainOfTheFirstLineWhoseNameMatches) {
    OperatorList list({win("альфа=x"), win("АЛЬФА=y"), "bare", "two=a=b"});
    // The first "=" splits a line.
    EXPECT_EQ(list.domainOf(win("Альфа")), "x");
    // A known name without a domain gives an empty string, an unknown one nullopt.
    EXPECT_EQ(list.domainOf("BARE"), "");
    EXPECT_EQ(list.domainOf("two"), "a=b");
    EXPECT_EQ(list.domainOf("none"), std::nullopt);
}

}  // namespace
