/*
 * Checks that the needed data files are accepted only as real files, and that a failed check gives
 * one error report however many are missing. Each test fills a fresh data folder before it runs
 * the check.
 */
#include "app/logic/required_files.h"

#include <gtest/gtest.h>

#include "common/file_io.h"
#include "support/capturing_reporter.h"
#include "support/temp_folder.h"

namespace {

class RequiredFiles : public ::testing::Test {
protected:
    RequiredFiles() { std::filesystem::create_directory(data.userFolder()); }
    void write(const char* name) { ASSERT_TRUE(fileio::writeFileAtomically(data.file(name), "")); }

    TempFolder folder;
    // Built from folder, so it has to stay declared below it: members are initialized in the order
    // of declaration.
    DataFolder data{folder.path()};
    CapturingReporter reporter;
};

TEST_F(RequiredFiles, PresentFilesPassSilently) {
    write("telephone.dat");
    write("operator.dat");
    write("DIvore.adr");
    EXPECT_TRUE(checkRequiredDataFiles(data, reporter));
    EXPECT_TRUE(reporter.reports.empty());
}

TEST_F(RequiredFiles, SeveralMissingAreReportedOnce) {
    // Two of the three files are missing, yet one report is expected.
    write("operator.dat");
    EXPECT_FALSE(checkRequiredDataFiles(data, reporter));
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].text, "Ошибка при загрузке программы");
    EXPECT_EQ(reporter.reports[0].icon, Reporter::Icon::Error);
}

TEST_F(RequiredFiles, AFolderInAFilesPlaceFails) {
    // The name exists here, so a test for mere existence would let it pass.
    std::filesystem::create_directory(data.file("telephone.dat"));
    write("operator.dat");
    write("DIvore.adr");
    EXPECT_FALSE(checkRequiredDataFiles(data, reporter));
    EXPECT_EQ(reporter.reports.size(), 1u);
}

}  // namespace
