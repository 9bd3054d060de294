#include "app/logic/transliteration.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "common/cp1251.h"
#include "common/file_io.h"

namespace {

struct Case {
    const char* name;
    const char* file;  // the table file as it lies on disk
    const char* text;  // UTF-8
    const char* expected;
};

class TableFile : public ::testing::TestWithParam<Case> {};

TEST_P(TableFile, RewritesByItsRules) {
    const Case& c = GetParam();
    TransliterationTable table(fileio::splitLines(c.file));
    EXPECT_EQ(table.apply(c.text), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TableFile,
    ::testing::Values(
        Case{"key_192", "192=A", "ААБ", "AAБ"}, Case{"empty_replacement", "200=", "ИА", "ИА"},
        Case{"leading_zero", "0192=A", "А", "А"}, Case{"leading_blank", " 192=A", "А", "А"},
        Case{"blank_before_equals", "192 =A", "А", "А"}, Case{"sign", "+192=A", "А", "А"},
        Case{"no_equals", "192A\r\n193=B", "АБ", "АB"},
        Case{"equals_and_blanks_kept", "192= a = b ", "А", " a = b "},
        Case{"first_line_wins", "192=X\r\n192=Y", "А", "X"},
        Case{"first_line_empty_wins", "192=\r\n192=Y", "А", "А"},
        Case{"cr_ends", "192=A\r193=B\r194=V", "АБВ", "ABV"},
        Case{"lf_ends", "192=A\n193=B\n194=V\n", "АБВ", "ABV"},
        Case{"crlf_ends", "192=A\r\n193=B\r\n194=V\r\n", "АБВ", "ABV"},
        Case{"mixed_ends_and_blank_lines", "192=A\r\n\r\n193=B\n\r194=V", "АБВ", "ABV"},
        Case{"longer_replacement", "217=Shch", "Щи", "Shchи"},
        Case{"unlisted_pass", "192=A", "1a,.!? A", "1a,.!? A"},
        Case{"code_zero_and_out_of_range", "0=z\r\n256=A\r\n448=A", "А", "А"},
        Case{"line_breaks_are_not_characters", "13=x\r\n10=y\r\n192=A", "А\r\nА\r\nА",
             "A\r\nA\r\nA"},
        Case{"empty_text", "192=A", "", ""},
        // Characters the code page lacks have no code, and stay as they are.
        Case{"beyond_the_code_page", "63=Q\r\n192=A", "Ä?€ Ω \U0001F600 А", "ÄQ€ Ω \U0001F600 A"},
        Case{"replacement_in_the_code_page", "192=\xC0\xE9", "А", "Ай"}),
    [](const auto& info) { return std::string(info.param.name); });

std::string shippedTable() {
    auto text = fileio::readFile(std::filesystem::path(PARLINO_SOURCE_DIR) / "data" / "trans.dat");
    // GoogleTest's ASSERT macros return without a value and cannot be used in this function, so a
    // missing file is noted here and an empty table goes on to the caller.
    EXPECT_TRUE(text.has_value());
    return text.value_or("");
}

bool isCyrillicLetter(char16_t c) {
    // The two codes named apart are Ґ and ґ, which lie outside the main range.
    return (c >= 0x0400 && c <= 0x045F) || c == 0x0490 || c == 0x0491;
}

TEST(ShippedTable, MapsEveryCyrillicLetterToLatinLetters) {
    TransliterationTable table(fileio::splitLines(shippedTable()));
    int letters = 0;
    // The lower half of the code page is ASCII and holds no Cyrillic, so the search starts at
    // 0x80.
    for (int b = 0x80; b < 0x100; ++b) {
        const char c = static_cast<char>(b);
        // Each byte is decoded to its Unicode character to decide whether it is a letter, while
        // the table itself is asked by the byte.
        if (!isCyrillicLetter(cp1251::decode(std::string(1, c))[0])) {
            continue;
        }
        ++letters;
        std::string_view replacement = table.replacementFor(c);
        // Names the letter in a failure message, which would otherwise show only the replacement.
        SCOPED_TRACE(cp1251::toUtf8(std::string(1, c)));
        EXPECT_FALSE(replacement.empty());
        for (char r : replacement) {
            EXPECT_TRUE((r >= 'A' && r <= 'Z') || (r >= 'a' && r <= 'z')) << replacement;
        }
    }
    // 64 of the Russian alphabet and 30 more: Ё, Є, І, Ї, Ґ, Ў and the Serbian and Macedonian
    // letters, capital and small.
    EXPECT_EQ(letters, 94);
}

TEST(ShippedTable, ASecondRunChangesNothing) {
    TransliterationTable table(fileio::splitLines(shippedTable()));
    const std::string once = table.apply(
        "Съешь же ещё этих мягких булок.\r\nЇжак, Ґанок, "
        "Єва, Іван\r\n\r\nЁж");
    EXPECT_EQ(once,
              "Sieeshj zhe eshchyo etikh myagkikh bulok.\r\nYizhak, Ganok, Yeva, Ivan\r\n\r\nYozh");
    EXPECT_EQ(table.apply(once), once);
}

}  // namespace
