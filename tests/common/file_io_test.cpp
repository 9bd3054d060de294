#include "common/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "support/temp_folder.h"

TEST(SplitLines, EndsLinesAtCrLfOrCrLf) {
    using V = std::vector<std::string>;
    EXPECT_EQ(fileio::splitLines("a\r\nb\nc\rd"), (V{"a", "b", "c", "d"}));
    EXPECT_EQ(fileio::splitLines("a\r\n"), (V{"a"}));
    EXPECT_EQ(fileio::splitLines("\r\n\r\n"), (V{"", ""}));
    EXPECT_EQ(fileio::splitLines(""), V{});
}

TEST(AtomicWrite, ReplacesTheFileAndKeepsItsMode) {
    TempFolder folder;
    auto path = folder.path() / "list.dat";
    ASSERT_TRUE(fileio::writeLines(path, {"one", "two"}));
    ::chmod(path.c_str(), 0600);
    ASSERT_TRUE(fileio::writeLines(path, {"three"}));
    EXPECT_EQ(fileio::readFile(path), "three\r\n");
    struct stat st;
    ::stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(folder.fileNames(), (std::vector<std::string>{"list.dat"}));
}

TEST(AtomicWrite, AFailureLeavesTheOldFile) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    TempFolder folder;
    auto path = folder.path() / "list.dat";
    ASSERT_TRUE(fileio::writeLines(path, {"old"}));
    ::chmod(folder.path().c_str(), 0500);
    std::string error;
    EXPECT_FALSE(fileio::writeLines(path, {"new"}, &error));
    ::chmod(folder.path().c_str(), 0700);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(fileio::readFile(path), "old\r\n");
}

TEST(AtomicWrite, AMissingFolderIsAnError) {
    TempFolder folder;
    std::string error;
    EXPECT_FALSE(fileio::writeFileAtomically(folder.path() / "no" / "file", "x", &error));
    EXPECT_NE(error.find("Не удается записать файл"), std::string::npos);
}

// A file size limit fails the write part-way, as a full disk does.
TEST(AtomicWrite, AFullDiskLeavesTheOldFileAndNoLeftovers) {
    TempFolder folder;
    auto path = folder.path() / "book.adr";
    ASSERT_TRUE(fileio::writeFileAtomically(path, "old"));
    struct rlimit old;
    ::getrlimit(RLIMIT_FSIZE, &old);
    auto previous = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &small);
    std::string error;
    bool written = fileio::writeFileAtomically(path, std::string(4096, 'x'), &error);
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, previous);

    EXPECT_FALSE(written);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(fileio::readFile(path), "old");
    EXPECT_EQ(folder.fileNames(), (std::vector<std::string>{"book.adr"}));
}
