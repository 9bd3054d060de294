/*
 * Checks the ordered list of remembered numbers: how two entries compare, how adding and loading
 * keep the list sorted without equal entries, and how a lookup finds the first candidate. The file
 * tests then take the list from disk and back, showing that loading puts it in order and saving
 * writes that order.
 */
#include "app/logic/number_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "common/cp1251.h"
#include "common/file_io.h"
#include "support/temp_folder.h"
#include "support/win_bytes.h"

namespace {

using Entries = std::vector<std::string>;

TEST(NumberHistoryOrder, FoldsBothAlphabetsAndKeepsOtherBytesInCodeOrder) {
    // Two texts are equal when neither comes before the other, which is the same notion of
    // equality the list uses to drop repeats.
    auto equal = [](std::string_view a, std::string_view b) {
        return !NumberHistory::before(a, b) && !NumberHistory::before(b, a);
    };
    EXPECT_TRUE(equal("abc1", "ABC1"));
    for (const char* pair : {"Ёё", "Єє", "Її", "Іі", "Ґґ", "Ўў", "Яя", "Аа"}) {
        // In Windows-1251 each letter is one byte, so the pair splits at byte 1. In UTF-8 that cut
        // would fall inside a letter.
        std::string letters = win(pair);
        EXPECT_TRUE(equal(letters.substr(0, 1), letters.substr(1))) << pair;
    }
    // By plain byte codes B (0x42) would come before a (0x61), so this holds only with letter case
    // folded.
    EXPECT_TRUE(NumberHistory::before("a", "B"));
    EXPECT_TRUE(NumberHistory::before("B", "c"));
    EXPECT_TRUE(NumberHistory::before(win("Б"), win("в")));
    EXPECT_TRUE(NumberHistory::before("+380", "-380"));
    EXPECT_TRUE(NumberHistory::before("-380", "0380"));
    EXPECT_TRUE(NumberHistory::before("512", "5120"));
    // The comparison goes character by character and not by value: 5129 comes before 519 because 2
    // is less than 9 in the third place.
    EXPECT_TRUE(NumberHistory::before("5129", "519"));
    EXPECT_FALSE(NumberHistory::before("", ""));
}

TEST(NumberHistory, StaysSortedWithoutEqualEntriesWhateverTheOrderOfAdding) {
    Entries numbers = {
        "700", "+380501234567", "ABC1", "512",     "abc1", "519", win("Дом"), win("дОМ"), win("ёж"),
        "",    "0-44",          "512",  win("Ёж"), "Z9",   "z9",  "a",        "-1",       " 5"};
    // A fixed seed gives the same sequence of shuffles on a given library, so a failing round can
    // be repeated.
    std::mt19937 random(1251);
    for (int round = 0; round < 200; ++round) {
        std::shuffle(numbers.begin(), numbers.end(), random);
        NumberHistory history;
        for (const auto& n : numbers) {
            history.remember(n);
        }
        const Entries& e = history.entries();
        ASSERT_TRUE(std::is_sorted(e.begin(), e.end(), NumberHistory::before));
        // is_sorted accepts equal neighbours, so they are looked for separately: in a sorted list,
        // a neighbour that does not come before the next one is equal to it.
        ASSERT_EQ(std::adjacent_find(
                      e.begin(), e.end(),
                      [](const auto& a, const auto& b) { return !NumberHistory::before(a, b); }),
                  e.end());
        // Of the 18 inputs five are repeats once case is folded: a second 512 and the second
        // spellings of abc1, z9, Дом and ёж. That leaves 13, the empty number among them.
        ASSERT_EQ(e.size(), 13u);
    }
}

TEST(NumberHistory, KeepsTheFirstSpellingOfANumber) {
    NumberHistory history;
    history.remember("abc1");
    history.remember("ABC1");
    history.remember("abc1");
    EXPECT_EQ(history.entries(), Entries{"abc1"});
}

TEST(NumberHistory, FirstNotBeforeEndsAtTheFirstEntryNotLessThanTheText) {
    NumberHistory history;
    history.load({"512", "519", "700", "abc1"});
    EXPECT_EQ(*history.firstNotBefore("5"), "512");
    EXPECT_EQ(*history.firstNotBefore("519"), "519");
    // The result need not begin with the text: 59 lies after 519, so 700 is returned, and the
    // caller has to compare the beginning itself.
    EXPECT_EQ(*history.firstNotBefore("59"), "700");
    EXPECT_EQ(*history.firstNotBefore("AB"), "abc1");
    EXPECT_EQ(history.firstNotBefore("b"), nullptr);
}

TEST(NumberHistoryFile, LoadsInAnyOrderDroppingRepeatsAndSavesInItsOrder) {
    TempFolder folder;
    const auto path = folder.path() / "telephone.dat";
    struct Case {
        const char* file;
        Entries loaded;
        const char* saved;
    };
    // CR, LF and CR LF all end a line on reading, while saving writes CR LF after each entry. Of
    // A7 and a7 the first one read stays, and the blank lines of the fourth case become one empty
    // entry.
    for (const Case& c : {Case{"777\r\n555\r\n777\r\n", {"555", "777"}, "555\r\n777\r\n"},
                          Case{"777\n555\r777", {"555", "777"}, "555\r\n777\r\n"},
                          Case{"b7\r\nA7\r\na7\r\n", {"A7", "b7"}, "A7\r\nb7\r\n"},
                          Case{"\r\n555\r\n\r\n", {"", "555"}, "\r\n555\r\n"}, Case{"", {}, ""}}) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(fileio::writeFileAtomically(path, c.file));
        NumberHistory history;
        history.load(fileio::readLines(path).value());
        EXPECT_EQ(history.entries(), c.loaded);
        ASSERT_TRUE(fileio::writeLines(path, history.entries()));
        EXPECT_EQ(fileio::readFile(path), c.saved);
    }
}

TEST(NumberHistoryFile, AnEmptyNumberIsRememberedOnceAndSavedAsAnEmptyLine) {
    TempFolder folder;
    const auto path = folder.path() / "telephone.dat";
    NumberHistory history;
    history.load({"555"});
    history.remember("");
    history.remember("");
    EXPECT_EQ(history.entries(), (Entries{"", "555"}));
    ASSERT_TRUE(fileio::writeLines(path, history.entries()));
    EXPECT_EQ(fileio::readFile(path), "\r\n555\r\n");
}

}  // namespace
