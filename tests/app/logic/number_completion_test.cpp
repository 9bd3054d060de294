#include "app/logic/number_completion.h"

#include <gtest/gtest.h>

namespace {

using completion::Key;
using completion::NumberBox;

// A box is written as its text, the start of the selection and its length: {"512", 1, 2} has 12
// selected. With length 0 the middle number is the caret.
struct Case {
    const char* name;
    NumberBox before;
    Key key;
    NumberBox after;
};

class Completion : public ::testing::TestWithParam<Case> {};

TEST_P(Completion, GivesTheBoxAfterTheKey) {
    NumberHistory history;
    // The list need not be in order, as load sorts it: 5553 comes before 700.
    history.load({"512", "519", "700", "abc1", "5553", "+7"});
    const Case& c = GetParam();
    EXPECT_EQ(completion::afterKeyRelease(c.before, c.key, history), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Part, Completion,
    ::testing::Values(
        Case{"first_digit_offers_the_first_match", {"5", 1, 0}, Key::Other, {"512", 1, 2}},
        Case{"typing_on_narrows", {"51", 2, 0}, Key::Other, {"512", 2, 1}},
        Case{"enter_accepts", {"512", 2, 1}, Key::Enter, {"512", 3, 0}},
        Case{"enter_without_selection", {"51", 1, 0}, Key::Enter, {"51", 1, 0}},
        Case{"no_entry_begins_with_the_run", {"59", 2, 0}, Key::Other, {"59", 2, 0}},
        Case{"past_the_last_entry", {"b", 1, 0}, Key::Other, {"b", 1, 0}},
        Case{"backspace_offers_nothing", {"5", 1, 0}, Key::Backspace, {"5", 1, 0}},
        Case{"delete_offers_again", {"5", 1, 0}, Key::Other, {"512", 1, 2}},
        Case{"caret_before_a_digit", {"52", 1, 0}, Key::Other, {"52", 1, 0}},
        Case{"shift_over_a_suggestion_keeps_it", {"512", 1, 2}, Key::Other, {"512", 1, 2}},
        Case{"plus_ends_the_run", {"+555", 4, 0}, Key::Other, {"+5553", 4, 1}},
        Case{"plus_alone_is_no_run", {"+", 1, 0}, Key::Other, {"+", 1, 0}},
        Case{"blank_ends_the_run", {"x 51", 4, 0}, Key::Other, {"x 512", 4, 1}},
        Case{"caret_before_a_sign", {"51-", 2, 0}, Key::Other, {"512-", 2, 1}},
        Case{"typed_case_kept", {"AB", 2, 0}, Key::Other, {"ABc1", 2, 2}},
        Case{"whole_entry_typed", {"519", 3, 0}, Key::Other, {"519", 3, 0}},
        Case{"empty_box", {"", 0, 0}, Key::Other, {"", 0, 0}},
        Case{"cyrillic_is_no_run", {"\xC0", 1, 0}, Key::Other, {"\xC0", 1, 0}},
        // Several numbers: the one being typed is the text after the last separator.
        Case{"after_a_comma", {"700,51", 6, 0}, Key::Other, {"700,512", 6, 1}},
        Case{"after_a_semicolon_and_blanks", {"700 ;  7", 8, 0}, Key::Other, {"700 ;  700", 8, 2}},
        Case{"second_of_three_typed_in_the_middle",
             {"700, 51, 519", 7, 0},
             Key::Other,
             {"700, 512, 519", 7, 1}},
        Case{"just_after_a_separator", {"700,", 4, 0}, Key::Other, {"700,", 4, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

class GroupCompletion : public ::testing::TestWithParam<Case> {};

// Windows-1251 as the box gives it: "\xD0\xEE" is "Ро", "\xF0\xEE" "ро".
TEST_P(GroupCompletion, GivesTheBoxAfterTheKey) {
    NumberHistory history;
    history.load({"512", "700"});
    const std::vector<std::string> groups = {"Team", "Team A",
                                             "\xD0\xEE\xE4\xE8\xF2\xE5\xEB\xE8 5A"};
    const Case& c = GetParam();
    EXPECT_EQ(completion::afterKeyRelease(c.before, c.key, history, groups), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, GroupCompletion,
    ::testing::Values(
        Case{"after_the_mark", {"@T", 2, 0}, Key::Other, {"@Team", 2, 3}},
        Case{"letter_case_aside_typed_kept",
             {"@\xF0\xEE", 3, 0},
             Key::Other,
             {"@\xF0\xEE\xE4\xE8\xF2\xE5\xEB\xE8 5A", 3, 9}},
        Case{"a_blank_inside_the_name", {"@Team ", 6, 0}, Key::Other, {"@Team A", 6, 1}},
        Case{
            "whole_name_typed_offers_a_longer_one", {"@Team", 5, 0}, Key::Other, {"@Team A", 5, 2}},
        Case{"no_such_group", {"@X", 2, 0}, Key::Other, {"@X", 2, 0}},
        Case{"the_mark_alone", {"@", 1, 0}, Key::Other, {"@", 1, 0}},
        Case{"after_a_separator_and_blanks", {"700, @T", 7, 0}, Key::Other, {"700, @Team", 7, 3}},
        Case{"a_number_after_a_group", {"@Team; 5", 8, 0}, Key::Other, {"@Team; 512", 8, 2}},
        Case{"digits_of_a_group_are_no_number", {"@5", 2, 0}, Key::Other, {"@5", 2, 0}},
        Case{"text_after_the_caret", {"@Tx", 2, 0}, Key::Other, {"@Tx", 2, 0}},
        Case{"the_next_recipient_after_the_caret",
             {"@T, 700", 2, 0},
             Key::Other,
             {"@Team, 700", 2, 3}},
        Case{"enter_accepts", {"@Team", 2, 3}, Key::Enter, {"@Team", 5, 0}},
        Case{"backspace_offers_nothing", {"@T", 2, 0}, Key::Backspace, {"@T", 2, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
