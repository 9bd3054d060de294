/*
 * Checks that each row of the gate table has its position as stored index, a unique name and a
 * gate that can be made from default settings.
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
    EXPECT_EQ(gates::rowAt(gates::gateTable(), -1), nullptr);
    // After the loop index equals the number of rows, one past the last.
    EXPECT_EQ(gates::rowAt(gates::gateTable(), index), nullptr);
    EXPECT_EQ(gates::rowNamed(gates::gateTable(), "Email"), nullptr);
}
