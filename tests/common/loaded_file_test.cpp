/*
 * Checks when LoadedFile agrees to write: a file that exists but failed to read is refused and
 * keeps its content, while a missing or successfully read one is written.
 */
#include "common/loaded_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/file_io.h"
#include "support/as_nobody.h"
#include "support/temp_folder.h"

TEST(LoadedFile, OneThatCouldNotBeReadIsLeftAsItWas) {
    // Root reads files whatever their mode, so chmod 0 would not make the read fail there.
    if (rerunAsNobody()) {
        return;
    }
    TempFolder folder;
    auto path = folder.path() / "smtp.dat";
    ASSERT_TRUE(fileio::writeLines(path, {"mail.example.com"}));
    ::chmod(path.c_str(), 0);

    LoadedFile file(path);
    EXPECT_FALSE(file.readLines());
    std::string error;
    EXPECT_FALSE(file.writeLines({}, &error));
    EXPECT_EQ(error, leftUnread(path));
    ::chmod(path.c_str(), 0600);
    EXPECT_EQ(fileio::readFile(path), "mail.example.com\r\n");
}

TEST(LoadedFile, AMissingOrReadFileIsWrittenBack) {
    TempFolder folder;
    LoadedFile missing(folder.path() / "smtp.dat");
    // A missing file also fails to read, yet the write after it must succeed.
    EXPECT_FALSE(missing.readLines());
    ASSERT_TRUE(missing.writeLines({"a"}));

    LoadedFile read(folder.path() / "smtp.dat");
    EXPECT_EQ(read.readLines(), std::vector<std::string>{"a"});
    ASSERT_TRUE(read.writeLines({"a", "b"}));
    EXPECT_EQ(fileio::readFile(folder.path() / "smtp.dat"), "a\r\nb\r\n");
}
