#include "gates/logic/gate_table.h"

#include <gtest/gtest.h>

using gates::ReserveInputs;

TEST(GateTable, EveryGateOnceUnderItsStoredIndex) {
    int index = 0;
    for (const auto& info : gates::gateTable()) {
        EXPECT_EQ(info.storedIndex, index);
        EXPECT_EQ(gates::gateAt(index), info.gate);
        EXPECT_EQ(&gates::gateInfo(info.gate), &info);
        ++index;
    }
    EXPECT_EQ(gates::gateAt(-1), std::nullopt);
    EXPECT_EQ(gates::gateAt(index), std::nullopt);
}

TEST(GateTable, Reserves) {
    struct Case {
        TGate gate;
        ReserveInputs in;
        int reserve;
    };
    const Case cases[] = {
        {TGate::gtEmail, {20, 10, false, false}, 34},
        {TGate::gtEmail, {20, 10, true, true}, 34},  // neither choice plays a part
        {TGate::gtKyivstar, {20, 10, false, false}, 10},
        {TGate::gtKyivstar, {0, 0, false, true}, 14},
        {TGate::gtKyivstar, {0, 0, true, false}, 90},
        {TGate::gtKyivstar, {0, 0, true, true}, 94},
        {TGate::gtOrbis, {0, 0, true, false}, 32},
        {TGate::gtOrbis, {0, 0, false, true}, 36},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gates::reserveOf(c.gate, c.in), c.reserve) << static_cast<int>(c.gate);
    }
    EXPECT_FALSE(gates::numberingApplies(TGate::gtEmail));
    EXPECT_TRUE(gates::numberingApplies(TGate::gtKyivstar));
    EXPECT_TRUE(gates::numberingApplies(TGate::gtOrbis));
}
