/*
 * Guards the table of gates and the names under which its rows keep their settings. A row's stored
 * index equals its place, so moving a row breaks the first test. Lookups by index and by name must
 * return the table's own row, not a copy, and null when there is none. tableWith builds a longer
 * table and leaves the built-in one as it was.
 */
#include "gates/logic/gate_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(GateTable, EveryRowOnceUnderItsStoredIndexAndName) {
    std::set<std::string> names;
    int index = 0;
    for (const auto& row : gates::gateTable()) {
        EXPECT_EQ(row.storedIndex, index);
        EXPECT_EQ(gates::rowAt(gates::gateTable(), index), &row);
        EXPECT_EQ(gates::rowNamed(gates::gateTable(), row.name), &row);
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_NE(gates::makeGate(row, Settings{}), nullptr);
        ++index;
    }
    // After the loop index equals the number of rows, so these two try the places just outside the
    // table.
    EXPECT_EQ(gates::rowAt(gates::gateTable(), -1), nullptr);
    EXPECT_EQ(gates::rowAt(gates::gateTable(), index), nullptr);
    EXPECT_EQ(gates::rowNamed(gates::gateTable(), "Email"), nullptr);
}

// A stored value is the row's alone: two rows, or a row and the Options
// dialog's values, under one name would overwrite each other in the file.
TEST(GateTable, EveryOwnValueUnderANameOfItsOwnInItsRowsPart) {
    std::set<std::string> names = {
        "LastPhone", "Email",        "SMTP",      "Provide",      "Gate",     "LastS",
        "Tray",      "Numeric",      "Proxy",     "Port",         "User",     "Pass",
        "Automatic", "KyivstarHost", "OrbisHost", "SmtpSecurity", "SmtpPort", "SmtpUser",
        "SmtpPass",  "SmtpCaFile",   "Journal",   "JournalDays",  "Language"};
    for (const auto& row : gates::gateTable()) {
        for (const OwnSetting& own : row.own) {
            // insert reports false for a name already taken, be it in the list above or in an
            // earlier row.
            EXPECT_TRUE(names.insert(own.name).second) << own.name;
            EXPECT_STREQ(own.part, row.own.front().name) << own.name;
            if (own.kind == OwnKind::Sealed) {
                EXPECT_NE(own.owner, nullptr) << own.name;
                EXPECT_NE(own.notSaved, nullptr) << own.name;
            }
        }
    }
}

TEST(GateTable, ARowAddedTakesTheNextStoredIndex) {
    gates::GateRow added = gates::gateTable().front();
    // Index 0 already belongs to the first row; tableWith must replace it with the last index plus
    // one.
    added.storedIndex = 0;
    added.name = "added";
    const auto table = gates::tableWith(gates::gateTable(), added);
    ASSERT_EQ(table.size(), gates::gateTable().size() + 1);
    EXPECT_EQ(table.back().storedIndex, gates::gateTable().back().storedIndex + 1);
    EXPECT_EQ(gates::rowNamed(table, "added"), &table.back());
    EXPECT_EQ(gates::rowNamed(gates::gateTable(), "added"), nullptr);
}
