/*
 * Checks how the text of the recipients box is split into numbers, and the wording and limits that
 * depend on how many there are. recipientsOf gives the numbers, the repeated ones and an optional
 * refusal; a parameterized table covers its splitting, and separate tests cover the place of an
 * empty item and the upper limit. The rest checks the notice about repeats, the question before a
 * large send and the choice of the Russian plural form.
 */
#include "gates/logic/recipients.h"

#include <gtest/gtest.h>

#include "common/composed.h"

namespace {

using Numbers = std::vector<std::string>;

// Rows that are accepted leave out refused. In refused rows the two lists are empty fillers.
struct Split {
    const char* name;
    const char* box;
    Numbers numbers;
    Numbers repeated;
    bool refused = false;
};

class RecipientsOf : public ::testing::TestWithParam<Split> {};

TEST_P(RecipientsOf, SplitsTheBox) {
    const Split& c = GetParam();
    const gates::Recipients found = gates::recipientsOf(c.box);
    EXPECT_EQ(found.refusal.has_value(), c.refused) << found.refusal.value_or("");
    // After a refusal the lists are not looked at, so the test sets no rule for what they hold.
    if (!c.refused) {
        EXPECT_EQ(found.numbers, c.numbers);
        EXPECT_EQ(found.repeated, c.repeated);
    }
}

// With a separator present, blanks around an item are trimmed, and one separator at the end is
// forgiven. The name of a row becomes part of the test's name, so it must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Box, RecipientsOf,
    ::testing::Values(
        // One number is taken as typed, blanks and all, as before.
        Split{"one_number_as_typed", " 050 123 ", {" 050 123 "}, {}},
        Split{"empty_box_is_one_empty_number", "", {""}, {}},
        Split{"commas", "0501,0502,0503", {"0501", "0502", "0503"}, {}},
        Split{"semicolons_and_blanks", " 0501 ;\t0502;0503 ", {"0501", "0502", "0503"}, {}},
        Split{"both_separators", "0501, 0502; 0503", {"0501", "0502", "0503"}, {}},
        Split{"blanks_inside_a_number_kept", "050 1, 050 2", {"050 1", "050 2"}, {}},
        Split{"a_trailing_separator_is_no_item", "0501; 0502; ", {"0501", "0502"}, {}},
        Split{"one_number_and_a_separator", "0501,", {"0501"}, {}},
        Split{"repeated_sent_once", "0501, 0502, 0501, 0501", {"0501", "0502"}, {"0501"}},
        Split{"empty_between_separators", "0501,,0502", {}, {}, true},
        Split{"blank_between_separators", "0501, ;0502", {}, {}, true},
        Split{"leading_separator", ",0501", {}, {}, true},
        Split{"two_trailing_separators", "0501,,", {}, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecipientsOf, TheEmptyItemIsNamedByItsPlace) {
    // Splits into 0501, 0502, an empty item and 0503. Places count from one, so the empty item is
    // number 3.
    const auto found = gates::recipientsOf("0501; 0502;; 0503");
    ASSERT_TRUE(found.refusal);
    EXPECT_NE(found.refusal->find("(место 3)"), std::string::npos) << *found.refusal;
}

TEST(RecipientsOf, AThousandAreTakenOneMoreIsRefused) {
    std::string box;
    // Distinct numbers, so none is folded away as a repeat. The comma after the last one adds no
    // item, which leaves exactly the limit.
    for (int i = 0; i < gates::kMostRecipients; ++i) {
        box += std::to_string(380500000000 + i) + ",";
    }
    EXPECT_FALSE(gates::recipientsOf(box).refusal);
    EXPECT_EQ(gates::recipientsOf(box).numbers.size(), 1000u);
    // The box already ends in a comma, so this becomes item 1001. It lies outside the range made
    // by the loop and is no repeat.
    box += "380509999999";
    const auto refused = gates::recipientsOf(box);
    ASSERT_TRUE(refused.refusal);
    EXPECT_NE(refused.refusal->find("1001"), std::string::npos) << *refused.refusal;
}

TEST(RecipientsOf, RepeatedNoticeNamesEachNumberOnce) {
    EXPECT_EQ(gates::repeatedNotice({}), "");
    EXPECT_EQ(gates::repeatedNotice({"0501", "0502"}),
              "Номера, указанные несколько раз, получат одно сообщение: 0501, 0502");
}

TEST(LargeSend, AskedAboveFiftyRecipientsOrTwentySmsInAll) {
    const struct {
        std::size_t recipients;
        long long smsInAll;
        // Both limits are exclusive, and passing either is enough: 50 recipients or 20 SMS ask
        // nothing, 51 or 21 do. A single recipient is asked about too when the text makes 21 SMS.
        bool asked;
    } cases[] = {{50, 0, false}, {51, 0, true}, {10, 20, false}, {7, 21, true}, {1, 21, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(gates::largeSendQuestion(c.recipients, c.smsInAll).has_value(), c.asked)
            << c.recipients << ", " << c.smsInAll;
    }
    // The recipients fill the first place of the template and the SMS total the second.
    EXPECT_EQ(gates::largeSendQuestion(60, 120),
              composed::fill(composed::kLargeSend, {"60", "120"}));
}

TEST(RussianPlural, ChoosesTheFormOfTheCount) {
    using gates::Plural;
    // The last two digits decide first: 11 to 14 take Many, so 111 does too. Otherwise the last
    // digit decides: 1 gives One, as in 21 and 101, 2 to 4 give Few, and the rest, 0 included,
    // give Many.
    const std::pair<long long, Plural> cases[] = {
        {1, Plural::One},   {2, Plural::Few},    {4, Plural::Few},    {5, Plural::Many},
        {11, Plural::Many}, {12, Plural::Many},  {14, Plural::Many},  {21, Plural::One},
        {22, Plural::Few},  {25, Plural::Many},  {111, Plural::Many}, {101, Plural::One},
        {0, Plural::Many},  {1000, Plural::Many}};
    for (const auto& [n, form] : cases) {
        EXPECT_EQ(gates::russianPlural(n), form) << n;
    }
}

}  // namespace
