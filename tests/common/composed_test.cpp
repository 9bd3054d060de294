/*
 * Checks that composed::fill puts pieces into the numbered places of a pattern, and that
 * composed::patterns ends with the two general ones.
 */
#include "common/composed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace {

TEST(Composed, FillsEachPieceInItsPlaceOnce) {
    EXPECT_EQ(composed::fill(composed::kProgress, {"1", "3"}), "Отправлено 1 из 3");
    // The number picks the piece, so the places may stand in any order.
    EXPECT_EQ(composed::fill("%2, %1", {"a", "b"}), "b, a");
    // A piece that holds a marker is not filled again.
    EXPECT_EQ(composed::fill("%1 и %2", {"%2", "б"}), "%2 и б");
}

TEST(Composed, TheGeneralPatternsComeLast) {
    const auto all = composed::patterns();
    // With fewer than two patterns the indexes below would wrap around.
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(std::string_view(all[all.size() - 1]), composed::kDetail);
    EXPECT_EQ(std::string_view(all[all.size() - 2]), composed::kAboutFile);
}

}  // namespace
