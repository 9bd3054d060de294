/*
 * Checks that a RegKey matches whole names whatever their letter case, and that a value answers
 * only to the getter of its own type.
 */
#include "platform/logic/reg_key.h"

#include <gtest/gtest.h>

TEST(RegKey, NamesIgnoreLetterCaseAndKeepTheirPlace) {
    RegKey key;
    key.set("EMail", std::string("a@example.com"));
    key.set("Gate", std::uint32_t{1});
    key.set("email", std::string("b@example.com"));
    ASSERT_EQ(key.values().size(), 2u);
    EXPECT_EQ(key.values()[0].first, "EMail");
    EXPECT_EQ(key.string("EMAIL"), "b@example.com");
    EXPECT_TRUE(key.has("gATE"));
    EXPECT_FALSE(key.has("Gat"));
    EXPECT_FALSE(key.has("Gatee"));
}

TEST(RegKey, AValueOfAnotherTypeReadsAsAbsent) {
    RegKey key;
    key.set("Pass", std::string("old"));
    EXPECT_FALSE(key.binary("Pass"));
    EXPECT_FALSE(key.dword("Pass"));
    // Setting a name again replaces value and type together, so the old string is gone and the
    // count stays 1.
    key.set("Pass", RegKey::Binary{"\x01"});
    EXPECT_FALSE(key.string("Pass"));
    EXPECT_EQ(key.binary("Pass"), "\x01");
    EXPECT_EQ(key.values().size(), 1u);
}
