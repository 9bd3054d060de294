/*
 * Checks the offered numbers of journal days and their Russian captions.
 */
#include "settings/logic/options_rules.h"

#include <gtest/gtest.h>

#include <vector>

TEST(JournalDays, AStoredChoiceOutsideTheListJoinsItInOrderWithItsWord) {
    using options_rules::journalDayChoices;
    using options_rules::journalDaysCaption;
    // 30 is already offered and is not repeated, while 14 goes in between 7 and 30.
    EXPECT_EQ(journalDayChoices(30), (std::vector<std::uint32_t>{0, 7, 30, 90, 365}));
    EXPECT_EQ(journalDayChoices(14), (std::vector<std::uint32_t>{0, 7, 14, 30, 90, 365}));
    EXPECT_EQ(journalDayChoices(1000), (std::vector<std::uint32_t>{0, 7, 30, 90, 365, 1000}));
    // The last digit picks the word except in the teens: 21 takes "день", but 11 and 112 take
    // "дней".
    const std::pair<std::uint32_t, const char*> captions[] = {
        {0, "всегда"},   {1, "1 день"},   {3, "3 дня"},   {7, "7 дней"},
        {11, "11 дней"}, {21, "21 день"}, {22, "22 дня"}, {112, "112 дней"},
    };
    for (const auto& [days, caption] : captions) {
        EXPECT_EQ(journalDaysCaption(days), caption) << days;
    }
}
