/*
 * Checks that adding numbers to a history file merges them with what the file holds at that
 * moment: after an outside write, with many threads at once, and when the file cannot be read.
 * Each test works on a file in its own temporary folder and reads the result back from disk.
 */
#include "app/logic/history_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <thread>

#include "common/file_io.h"
#include "support/as_nobody.h"
#include "support/temp_folder.h"

namespace {

TEST(HistoryFile, JoinsTheNumbersToTheFileAsItStandsNow) {
    TempFolder folder;
    const auto file = folder.path() / "telephone.dat";
    ASSERT_TRUE(history_file::remember(file, {"0502"}));      // a missing file counts as empty
    ASSERT_TRUE(fileio::writeLines(file, {"0502", "0503"}));  // another copy wrote meanwhile
    ASSERT_TRUE(history_file::remember(file, {"0501", "0502"}));
    EXPECT_EQ(fileio::readLines(file), (std::vector<std::string>{"0501", "0502", "0503"}));
}

// Many writers at once, each adding its own numbers: none is lost.
TEST(HistoryFile, WritersAtOnceLoseNothing) {
    TempFolder folder;
    const auto file = folder.path() / "telephone.dat";
    std::vector<std::thread> writers;
    for (int w = 0; w < 8; ++w) {
        writers.emplace_back([&file, w] {
            for (int k = 0; k < 20; ++k) {
                history_file::remember(file, {std::to_string(w * 100 + k)});
            }
        });
    }
    for (auto& writer : writers) {
        writer.join();
    }
    auto lines = fileio::readLines(file);
    ASSERT_TRUE(lines);
    // The numbers are w * 100 + k, so the writers' ranges (0 to 19, 100 to 119, up to 700 to 719)
    // do not overlap and 8 * 20 = 160 lines must remain.
    EXPECT_EQ(lines->size(), 160u);
}

TEST(HistoryFile, AFileThatCannotBeReadIsLeftAsItIs) {
    // File modes do not stop root from reading, so the refusal below would not show under it.
    if (rerunAsNobody()) {
        return;
    }
    TempFolder folder;
    const auto file = folder.path() / "telephone.dat";
    ASSERT_TRUE(fileio::writeLines(file, {"0501"}));
    ::chmod(file.c_str(), 0200);
    std::string error;
    // Mode 0200 allows writing but not reading. Taking the failed read for an empty file would
    // replace 0501 with 0502 alone.
    EXPECT_FALSE(history_file::remember(file, {"0502"}, &error));
    EXPECT_FALSE(error.empty());
    ::chmod(file.c_str(), 0600);
    EXPECT_EQ(fileio::readLines(file), std::vector<std::string>{"0501"});
}

}  // namespace
