#include "app/logic/chosen_numbers.h"

#include <gtest/gtest.h>

namespace {

struct Chosen {
    const char* name;
    const char* box;
    std::vector<std::string> chosen;
    bool adding;
    const char* expected;
};

class BoxWithChosen : public ::testing::TestWithParam<Chosen> {};

TEST_P(BoxWithChosen, ReplacesOrAddsEachNumberOnce) {
    const Chosen& c = GetParam();
    EXPECT_EQ(boxWithChosen(c.box, c.chosen, c.adding), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxWithChosen,
    ::testing::Values(
        Chosen{"replacing", "0670000000", {"0501", "0502"}, false, "0501, 0502"},
        Chosen{"adding", "0670000000", {"0501", "0502"}, true, "0670000000, 0501, 0502"},
        Chosen{"adding_to_a_list", "0501; 0502 ,", {"0503"}, true, "0501, 0502, 0503"},
        Chosen{"adding_to_an_empty_box", "", {"0501"}, true, "0501"},
        // The same digits are the same number, however they are written.
        Chosen{"no_duplicates", "+38 (050) 111", {"38050111", "0502"}, true, "+38 (050) 111, 0502"},
        Chosen{"duplicates_among_the_chosen", "", {"0501", "0501", "05-01"}, false, "0501"},
        Chosen{"empty_numbers_left_out", "x", {"", "  ", "0501"}, false, "0501"},
        Chosen{"without_digits_by_text", "abc", {"abc", "abd"}, true, "abc, abd"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
