/*
 * Checks line splitting, the write that replaces a file and the setting aside of files in fileio.
 * The kTargets table holds the special targets: setUp prepares a folder and returns the path, the
 * test writes "new" to it, and check looks at what became of file, link and folder. Tests that
 * depend on file modes first call rerunAsNobody, as root is not bound by modes. Process-wide
 * settings such as the file size limit are put back inside the test that changes them.
 */
#include "common/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <sys/file.h>

#include <csignal>
#include <functional>

#include "support/as_nobody.h"
#include "support/temp_folder.h"

namespace {

// lstat describes a link itself, not its target. The structure starts zeroed, so a path that does
// not exist gives 0 and not a random mode.
unsigned modeOf(const std::filesystem::path& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// symlink_status does not follow the link, so a dangling one is recognised too.
bool isLink(const std::filesystem::path& path) {
    return std::filesystem::is_symlink(std::filesystem::symlink_status(path));
}

// One target set-up, the write of "new" to it, and what must hold afterwards.
struct TargetCase {
    const char* name;
    // Prepares the folder and returns the path to write.
    std::function<std::filesystem::path(const std::filesystem::path&)> setUp;
    // The expected return value. The error text must be empty exactly when this is true.
    bool written;
    std::function<void(const std::filesystem::path&, const std::string& error)> check;
};

// Another run, still writing: it holds its temporary file locked.
int liveWriter = -1;

// The mode is set by a separate chmod, which the umask does not reduce.
void makeFile(const std::filesystem::path& path, const std::string& bytes, unsigned mode) {
    ASSERT_TRUE(fileio::writeFileAtomically(path, bytes));
    ::chmod(path.c_str(), mode);
}

const TargetCase kTargets[] = {
    {"a write-protected file is refused, naming it",
     [](const auto& dir) {
         // The folder itself is writable, so replacing the file by a rename would succeed. The
         // refusal has to come from looking at the file's own mode.
         makeFile(dir / "list.dat", "old", 0444);
         return dir / "list.dat";
     },
     false,
     [](const auto& dir, const std::string& error) {
         EXPECT_EQ(fileio::readFile(dir / "list.dat"), "old");
         EXPECT_EQ(modeOf(dir / "list.dat"), 0444u);
         EXPECT_NE(error.find("Нет права на запись в файл «" + (dir / "list.dat").string() + "»"),
                   std::string::npos)
             << error;
     }},
    {"a link to a file: the target is replaced, the link kept",
     [](const auto& dir) {
         std::filesystem::create_directory(dir / "real");
         makeFile(dir / "real" / "list.dat", "old", 0640);
         // A relative link target counts from the link's own folder, not from the current
         // directory of the process.
         std::filesystem::create_symlink("real/list.dat", dir / "list.dat");
         return dir / "list.dat";
     },
     true,
     [](const auto& dir, const std::string&) {
         EXPECT_TRUE(isLink(dir / "list.dat"));
         EXPECT_EQ(fileio::readFile(dir / "real" / "list.dat"), "new");
         // The replaced target keeps its 0640, not the mode of a newly made file.
         EXPECT_EQ(modeOf(dir / "real" / "list.dat"), 0640u);
         EXPECT_EQ(std::filesystem::directory_iterator(dir / "real")->path().filename(),
                   "list.dat");
     }},
    {"a link to /dev/null: the device is written, not replaced",
     [](const auto& dir) {
         std::filesystem::create_symlink("/dev/null", dir / "list.dat");
         return dir / "list.dat";
     },
     true,
     [](const auto& dir, const std::string&) {
         // The device swallows what is written, so the bytes cannot be read back. Instead the link
         // and the device have to be unchanged.
         EXPECT_EQ(std::filesystem::read_symlink(dir / "list.dat"), "/dev/null");
         EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
         EXPECT_EQ(modeOf("/dev/null"), 0666u);
     }},
    {"a dangling link: its target is created in its folder",
     [](const auto& dir) {
         std::filesystem::create_directory(dir / "real");
         // The folder real exists but is empty, so the write has to follow the link and create the
         // file there.
         std::filesystem::create_symlink(dir / "real" / "list.dat", dir / "list.dat");
         return dir / "list.dat";
     },
     true,
     [](const auto& dir, const std::string&) {
         EXPECT_TRUE(isLink(dir / "list.dat"));
         EXPECT_EQ(fileio::readFile(dir / "real" / "list.dat"), "new");
     }},
    {"a writable file in a folder that takes no new file is written in place",
     [](const auto& dir) {
         std::filesystem::create_directory(dir / "locked");
         // The old text is longer than the new on purpose: overwriting without cutting the file
         // would leave "newer and longer".
         makeFile(dir / "locked" / "list.dat", "older and longer", 0600);
         ::chmod((dir / "locked").c_str(), 0500);
         return dir / "locked" / "list.dat";
     },
     true,
     [](const auto& dir, const std::string&) {
         // The folder has mode 0500, so no temporary file can be made beside the target. The
         // content must change through the existing file, and its mode stays.
         EXPECT_EQ(fileio::readFile(dir / "locked" / "list.dat"), "new");
         EXPECT_EQ(modeOf(dir / "locked" / "list.dat"), 0600u);
         ::chmod((dir / "locked").c_str(), 0700);
     }},
    {"a temporary file of a killed run is removed; a live writer's and others stay",
     [](const auto& dir) {
         makeFile(dir / "list.dat", "old", 0600);
         // This one has a six-character ending and no lock, and is removed. live01 also has six
         // characters but is locked; notours has seven and is not locked. Both of those stay.
         makeFile(dir / ".list.dat.parlino-Ab12Cd", "half", 0600);
         makeFile(dir / ".list.dat.parlino-live01", "writing", 0600);
         makeFile(dir / ".list.dat.parlino-notours", "user's", 0600);
         // A flock lock belongs to this particular opening of the file, so it also holds against
         // another opening in the same process. The descriptor must stay open until check has run,
         // because closing it gives up the lock.
         liveWriter = ::open((dir / ".list.dat.parlino-live01").c_str(), O_RDONLY);
         ::flock(liveWriter, LOCK_EX);
         return dir / "list.dat";
     },
     true,
     [](const auto& dir, const std::string&) {
         EXPECT_EQ(fileio::readFile(dir / "list.dat"), "new");
         EXPECT_FALSE(std::filesystem::exists(dir / ".list.dat.parlino-Ab12Cd"));
         EXPECT_TRUE(std::filesystem::exists(dir / ".list.dat.parlino-live01"));
         EXPECT_TRUE(std::filesystem::exists(dir / ".list.dat.parlino-notours"));
         ::close(liveWriter);
     }},
};

}  // namespace

TEST(SplitLines, EndsLinesAtCrLfOrCrLf) {
    using V = std::vector<std::string>;
    EXPECT_EQ(fileio::splitLines("a\r\nb\nc\rd"), (V{"a", "b", "c", "d"}));
    EXPECT_EQ(fileio::splitLines("a\r\n"), (V{"a"}));
    // A break ends a line and does not open another, so two breaks give two empty lines, not
    // three. CR LF counts as one break.
    EXPECT_EQ(fileio::splitLines("\r\n\r\n"), (V{"", ""}));
    EXPECT_EQ(fileio::splitLines(""), V{});
}

TEST(AtomicWrite, ReplacesTheFileAndKeepsItsMode) {
    TempFolder folder;
    auto path = folder.path() / "list.dat";
    ASSERT_TRUE(fileio::writeLines(path, {"one", "two"}));
    ::chmod(path.c_str(), 0600);
    ASSERT_TRUE(fileio::writeLines(path, {"three"}));
    // writeLines ends the last line with CR LF as well.
    EXPECT_EQ(fileio::readFile(path), "three\r\n");
    struct stat st;
    ::stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The folder holds nothing but the file itself, so no temporary file was left over.
    EXPECT_EQ(folder.fileNames(), (std::vector<std::string>{"list.dat"}));
}

TEST(AtomicWrite, AFolderThatTakesNoFileIsAnError) {
    if (rerunAsNobody()) {
        return;
    }
    TempFolder folder;
    ::chmod(folder.path().c_str(), 0500);
    std::string error;
    // list.dat does not exist yet, so writing in place is no way out and the write has to fail.
    EXPECT_FALSE(fileio::writeLines(folder.path() / "list.dat", {"new"}, &error));
    ::chmod(folder.path().c_str(), 0700);
    EXPECT_NE(error.find("Не удается записать файл"), std::string::npos) << error;
    EXPECT_TRUE(folder.fileNames().empty());
}

TEST(AtomicWrite, AMissingFolderIsAnError) {
    TempFolder folder;
    std::string error;
    // The write does not create missing parent folders.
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
    // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error that the code under test can handle.
    auto previous = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit is lowered, so it can be raised again without privileges. The 4096 bytes
    // cannot fit into 16.
    small.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &small);
    std::string error;
    bool written = fileio::writeFileAtomically(path, std::string(4096, 'x'), &error);
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, previous);

    // The checks wait until the limit is back, since it would also apply to test output redirected
    // to a file.
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(fileio::readFile(path), "old");
    EXPECT_EQ(folder.fileNames(), (std::vector<std::string>{"book.adr"}));
}

// Run as a user bound by file modes, as the people using the program are.
TEST(AtomicWrite, KeepsWhatTheTargetIs) {
    if (rerunAsNobody()) {
        return;
    }
    for (const auto& target : kTargets) {
        SCOPED_TRACE(target.name);
        // A new folder for each target, so that files and modes left by one do not reach the next.
        TempFolder folder;
        auto path = target.setUp(folder.path());
        std::string error;
        EXPECT_EQ(fileio::writeFileAtomically(path, "new", &error), target.written) << error;
        EXPECT_EQ(error.empty(), target.written) << error;
        target.check(folder.path(), error);
    }
}

TEST(KeepCopy, NumbersTheCopiesAndNeverReplacesOne) {
    TempFolder folder;
    auto path = folder.path() / "settings.reg";
    for (const char* bytes : {"first", "second", "third"}) {
        // The bytes are handed in, and settings.reg itself is not on disk at any time. The count
        // of three names at the end confirms that keepCopy does not create it.
        ASSERT_TRUE(fileio::keepCopy(path, bytes));
    }
    EXPECT_EQ(fileio::readFile(folder.path() / "settings.reg.bad"), "first");
    EXPECT_EQ(fileio::readFile(folder.path() / "settings.reg.bad.1"), "second");
    EXPECT_EQ(fileio::readFile(folder.path() / "settings.reg.bad.2"), "third");
    // The copy is readable and writable by its owner only.
    EXPECT_EQ(modeOf(folder.path() / "settings.reg.bad.2"), 0600u);
    EXPECT_EQ(folder.fileNames().size(), 3u);
}

TEST(MoveAside, KeepsTheFileItselfUnderAFreeName) {
    TempFolder folder;
    auto path = folder.path() / "settings.reg";
    // This takes the name settings.reg.bad, so the move below has to go on to the next free one.
    ASSERT_TRUE(fileio::keepCopy(path, "kept before"));
    // A link shows whether the entry itself is moved: following it would lead to the device and
    // leave no link under the new name.
    std::filesystem::create_symlink("/dev/null", path);
    auto moved = fileio::moveAside(path);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->filename(), "settings.reg.bad.1");
    EXPECT_TRUE(isLink(*moved));
    // The status of the link itself is asked for; plain exists would follow it and could not tell
    // a dangling link from a missing one.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path)));
    EXPECT_EQ(fileio::readFile(folder.path() / "settings.reg.bad"), "kept before");
}
