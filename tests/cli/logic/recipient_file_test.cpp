/*
 * Runs the reader of recipient files over a table of texts: plain lists, comma and semicolon
 * tables, group names and files it must refuse. Each row becomes a test of its own under the row's
 * name.
 */
#include "cli/logic/recipient_file.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    const char* text;
    std::vector<std::pair<std::string, std::string>> listed;  // empty: refused
};

class RecipientFile : public ::testing::TestWithParam<Case> {};

TEST_P(RecipientFile, ReadsTheNumbersAndNames) {
    const Case& c = GetParam();
    std::string error;
    const auto listed = cli::recipientsFromFile(c.text, error);
    // No expected entries stands for a refusal: there must be no list at all, and the error must
    // say something.
    if (c.listed.empty()) {
        EXPECT_FALSE(listed);
        EXPECT_FALSE(error.empty());
        return;
    }
    ASSERT_TRUE(listed) << error;
    std::vector<std::pair<std::string, std::string>> read;
    for (const auto& one : *listed) {
        read.emplace_back(one.number, one.name);
    }
    EXPECT_EQ(read, c.listed);
}

// The lambda makes the row's name the test's suffix, so names must be unique and hold only
// letters, digits and underscores. In "ivan@mail;@B" the field that starts with @ is the recipient
// and the other one the name.
INSTANTIATE_TEST_SUITE_P(
    Files, RecipientFile,
    ::testing::Values(Case{"a_number_a_line",
                           "0501\n+380 50 2\r\n\n0503",
                           {{"0501", ""}, {"+380 50 2", ""}, {"0503", ""}}},
                      Case{"csv_with_a_header",
                           "\xEF\xBB\xBFname,phone\nIvan,0501\n\"Olena K\",\"(050) 2\"\n",
                           {{"0501", "Ivan"}, {"(050) 2", "Olena K"}}},
                      Case{"number_first_semicolons", "0501;Ivan;extra\n", {{"0501", "Ivan"}}},
                      Case{"a_group_for_a_number",
                           "0501\n@Team A\nivan@mail;@B\n",
                           {{"0501", ""}, {"@Team A", ""}, {"@B", "ivan@mail"}}},
                      Case{"a_line_without_a_number", "0501\nIvan\n", {}},
                      Case{"a_header_alone", "name,phone\n", {}}, Case{"empty", "\n\n", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
