#include "app/logic/number_completion.h"

#include <gtest/gtest.h>

namespace {

using completion::Key;
using completion::NumberBox;

struct Case {
    const char* name;
    NumberBox before;
    Key key;
    NumberBox after;
};

class Completion : public ::testing::TestWithParam<Case> {};

TEST_P(Completion, GivesTheBoxAfterTheKey) {
    NumberHistory history;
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

}  // namespace
