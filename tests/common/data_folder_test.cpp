/*
 * Checks where DataFolder looks for data files and how copyWrittenFiles prepares the user's own
 * copies. In a build tree one data folder beside the program serves for everything. In an
 * installed tree the shipped files lie in share/parlino, and the files the program writes belong
 * in a folder of the user. The tests that touch the disk lay out a Tree in a temporary folder, ask
 * DataFolder for paths or a copy, and then look at what is there.
 */
#include "common/data_folder.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/file_io.h"
#include "support/as_nobody.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A program folder "bin" with, as the case asks, the build tree's data/ beside
// it and the installed tree's share/parlino/ next to it.
struct Tree {
    // The user folder is not made here, so a copying test starts without one unless it writes a
    // file there itself.
    Tree(bool buildData, bool installedData) {
        fs::create_directories(bin());
        if (buildData) {
            fs::create_directories(bin() / "data");
        }
        if (installedData) {
            fs::create_directories(shipped());
        }
    }
    fs::path bin() const { return root.path() / "bin"; }
    fs::path shipped() const { return root.path() / "share" / "parlino"; }
    // Matches what locate derives from a home of root/home with XDG_DATA_HOME unset.
    fs::path user() const { return root.path() / "home" / ".local" / "share" / "Parlino"; }

    TempFolder root;
};

// Missing parent folders are made first, since the write itself does not create them. A failed
// ASSERT leaves only this helper; the calling test is marked as failed but goes on.
void write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    ASSERT_TRUE(fileio::writeFileAtomically(path, bytes));
}

}  // namespace

TEST(DataFolderLocate, InstalledOnlyWhereTheSharedDataLieBesideTheProgram) {
    struct Case {
        bool buildData;
        bool installedData;
        bool installed;
    };
    // The rows are build data only, shared data only, neither and both. With neither, the folder
    // counts as a build tree; with both, the shared data win.
    for (const Case& c : {Case{true, false, false}, Case{false, true, true},
                          Case{false, false, false}, Case{true, true, true}}) {
        SCOPED_TRACE(::testing::Message() << c.buildData << c.installedData);
        Tree tree(c.buildData, c.installedData);
        std::string home = (tree.root.path() / "home").string();
        // The environment's values are passed as arguments, so the real HOME and XDG_DATA_HOME of
        // the machine play no part.
        DataFolder data = DataFolder::locate(tree.bin(), nullptr, home.c_str());
        EXPECT_EQ(data.installed(), c.installed);
        if (c.installed) {
            EXPECT_EQ(data.shippedFolder(), tree.shipped());
            EXPECT_EQ(data.userFolder(), tree.user());
        } else {
            EXPECT_EQ(data.shippedFolder(), tree.bin() / "data");
            EXPECT_EQ(data.userFolder(), tree.bin() / "data");
        }
    }
}

TEST(DataFolderLocate, UserFolderFollowsXdgDataHome) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        fs::path folder;
    };
    for (const Case& c : {
             Case{"/x/data", "/home/u", "/x/data/Parlino"},
             Case{nullptr, "/home/u", "/home/u/.local/share/Parlino"},
             Case{"", "/home/u", "/home/u/.local/share/Parlino"},
             // A relative path in an XDG variable counts as unset.
             Case{"rel/data", "/home/u", "/home/u/.local/share/Parlino"},
         }) {
        EXPECT_EQ(DataFolder::userFolderFor(c.xdgDataHome, c.home), c.folder)
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
    }
    // Without HOME, the home the password database gives the user.
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_TRUE(user);
    // An empty HOME counts as unset, like a null one. The cast is needed because a braced list of
    // nullptr and a string literal has no common type to deduce.
    for (const char* home : {static_cast<const char*>(nullptr), ""}) {
        EXPECT_EQ(DataFolder::userFolderFor("rel/data", home),
                  fs::path(user->pw_dir) / ".local" / "share" / "Parlino");
    }
}

TEST(DataFolderFile, WrittenFilesAreTheUsersReadOnlyOnesTheUsersWhenPresent) {
    Tree tree(false, true);
    DataFolder data(tree.shipped(), tree.user());
    for (const char* name : {"telephone.dat", "smtp.dat", "DIvore.adr"}) {
        // The user's path is returned although no such file exists yet: for written files the
        // answer does not depend on what is on disk.
        EXPECT_EQ(data.file(name), tree.user() / name);
    }
    EXPECT_EQ(data.file("operator.dat"), tree.shipped() / "operator.dat");
    EXPECT_EQ(data.file("trans.dat"), tree.shipped() / "trans.dat");

    // The choice is made per file and at the time of the call: the user's operator.dat takes over
    // at once, while trans.dat still comes from the shipped folder.
    write(tree.user() / "operator.dat", "mine=example.org\r\n");
    EXPECT_EQ(data.file("operator.dat"), tree.user() / "operator.dat");
    EXPECT_EQ(data.file("trans.dat"), tree.shipped() / "trans.dat");
}

TEST(DataFolderFile, BuildTreeKeepsEverythingInData) {
    Tree tree(true, false);
    DataFolder data(tree.bin());
    EXPECT_FALSE(data.installed());
    for (const char* name : {"telephone.dat", "operator.dat", "trans.dat", "DIvore.adr"}) {
        // None of these files exists, and written and read-only ones alike resolve to the same
        // folder.
        EXPECT_EQ(data.file(name), tree.bin() / "data" / name);
    }
}

TEST(DataFolderCopy, FirstRunCopiesTheWrittenFilesIntoAPrivateFolder) {
    Tree tree(false, true);
    for (const char* name : {"telephone.dat", "smtp.dat", "DIvore.adr", "operator.dat"}) {
        // Each file holds its own name, so contents copied to the wrong file would be noticed
        // below.
        write(tree.shipped() / name, std::string("shipped ") + name);
    }
    DataFolder data(tree.shipped(), tree.user());
    std::string error;
    ASSERT_TRUE(data.copyWrittenFiles(&error)) << error;

    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(tree.user())) {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives its entries in no fixed order, so the names are sorted before
    // comparing.
    std::sort(names.begin(), names.end());
    // Read-only files stay shipped, and no staging file is left behind.
    EXPECT_EQ(names, (std::vector<std::string>{"DIvore.adr", "smtp.dat", "telephone.dat"}));
    for (const auto& name : names) {
        EXPECT_EQ(fileio::readFile(tree.user() / name), "shipped " + name);
    }
    struct stat st;
    ASSERT_EQ(::stat(tree.user().c_str(), &st), 0);
    // The mask leaves only the permission bits. 0700 keeps the folder closed to everyone but its
    // owner.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(DataFolderCopy, NeverOverwritesTheUsersFiles) {
    Tree tree(false, true);
    for (const char* name : {"telephone.dat", "smtp.dat", "DIvore.adr"}) {
        write(tree.shipped() / name, "shipped");
    }
    write(tree.user() / "DIvore.adr", "my book");
    // An empty file is still the user's: existence decides, not size.
    write(tree.user() / "telephone.dat", "");
    DataFolder data(tree.shipped(), tree.user());
    ASSERT_TRUE(data.copyWrittenFiles());
    // The second call finds nothing left to copy and must still report success.
    ASSERT_TRUE(data.copyWrittenFiles());
    EXPECT_EQ(fileio::readFile(tree.user() / "DIvore.adr"), "my book");
    EXPECT_EQ(fileio::readFile(tree.user() / "telephone.dat"), "");
    EXPECT_EQ(fileio::readFile(tree.user() / "smtp.dat"), "shipped");
}

TEST(DataFolderCopy, AMissingShippedFileIsReportedTheOthersStillCopied) {
    Tree tree(false, true);
    write(tree.shipped() / "telephone.dat", "shipped");
    write(tree.shipped() / "DIvore.adr", "shipped");
    DataFolder data(tree.shipped(), tree.user());
    std::string error;
    // One missing file makes the whole result false even though the other two are copied, so false
    // does not mean that nothing was done.
    EXPECT_FALSE(data.copyWrittenFiles(&error));
    EXPECT_NE(error.find("smtp.dat"), std::string::npos) << error;
    EXPECT_EQ(fileio::readFile(tree.user() / "telephone.dat"), "shipped");
    EXPECT_EQ(fileio::readFile(tree.user() / "DIvore.adr"), "shipped");
    EXPECT_FALSE(fs::exists(tree.user() / "smtp.dat"));
}

TEST(DataFolderCopy, AUserFolderThatCannotBeMadeIsReported) {
    Tree tree(false, true);
    write(tree.shipped() / "telephone.dat", "shipped");
    // A file where the folder's parent should be.
    write(tree.root.path() / "home" / ".local", "not a folder");
    DataFolder data(tree.shipped(), tree.user());
    std::string error;
    EXPECT_FALSE(data.copyWrittenFiles(&error));
    EXPECT_NE(error.find(tree.user().string()), std::string::npos) << error;
}

// HOME a folder the user may not write: the reason is that of .local, the first step.
TEST(DataFolderCopy, AUserFolderThatCannotBeMadeGivesTheFirstStepsReason) {
    // File modes do not bind root, who could create the folder in spite of 0555. A true result
    // means that the test has been handed to another run, so this one ends.
    if (rerunAsNobody()) {
        return;
    }
    Tree tree(false, true);
    write(tree.shipped() / "telephone.dat", "shipped");
    fs::create_directories(tree.root.path() / "home");
    ::chmod((tree.root.path() / "home").c_str(), 0555);
    DataFolder data(tree.shipped(), tree.user());
    std::string error;
    EXPECT_FALSE(data.copyWrittenFiles(&error));
    // The whole message is compared because the reason matters. Trying the deeper folders would
    // fail with "no such file", which hides that the home itself refuses the write.
    EXPECT_EQ(error,
              "Не удается создать папку «" + tree.user().string() + "»: " + std::strerror(EACCES));
}

TEST(DataFolderCopy, BuildTreeWritesNothing) {
    Tree tree(true, false);
    DataFolder data(tree.bin());
    // Shipped and user folder are the same here, so having nothing to copy counts as success.
    EXPECT_TRUE(data.copyWrittenFiles());
    EXPECT_TRUE(fs::is_empty(tree.bin() / "data"));
}
