/*
 * Tests the settings store, which reads a registry export file into a RegKey at open and writes
 * one back at close. The main rule under test is that settings are not lost: a file that could not
 * be read in full is kept as settings.reg.bad before its place is taken, and a failed write leaves
 * the old file alone. What open found decides what close does, so the tests call them in that
 * order on one store, and a new store plays a new run. The message passed back by close may be
 * filled even when it succeeds.
 */
#include "platform/logic/reg_file_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "common/file_io.h"
#include "support/as_nobody.h"
#include "support/settings_file.h"
#include "support/temp_folder.h"
#include "support/win_bytes.h"

namespace {

// Covers the three kinds of value the tests store: a string, a 32-bit number and binary data with
// a byte that is not text.
RegKey sampleKey() {
    RegKey key;
    key.set("LastPhone", std::string("0501234567"));
    key.set("Gate", std::uint32_t{2});
    key.set("Pass", RegKey::Binary{"\x01\xff"});
    return key;
}

// stat follows links, so this is the mode of the target. The mask also takes in the setuid, setgid
// and sticky bits, so an exact match rules them out.
unsigned modeOf(const std::filesystem::path& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

}  // namespace

TEST(RegFileStore, OpenOfAMissingFileCreatesNothing) {
    TempFolder folder;
    RegFileStore store(folder.path() / "Parlino" / "settings.reg");
    // A missing file is an ordinary first run: it reads as an empty key, and not even the Parlino
    // folder is made until something is saved.
    EXPECT_EQ(store.open(), RegKey{});
    EXPECT_TRUE(folder.fileNames().empty());
}

TEST(RegFileStore, CloseCreatesAPrivateFolderAndFileThatOpenReadsBack) {
    TempFolder folder;
    RegFileStore store(folder.path() / "config" / "Parlino" / "settings.reg");
    std::string error;
    ASSERT_TRUE(store.close(sampleKey(), &error)) << error;
    // Both missing folder levels are made on the way; the one holding the settings is open to its
    // owner alone.
    EXPECT_EQ(modeOf(store.file().parent_path()), 0700u);
    EXPECT_EQ(modeOf(store.file()), 0600u);
    EXPECT_EQ(store.open(), sampleKey());
    auto text = fileio::readFile(store.file());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->substr(0, 10), "REGEDIT4\r\n");
}

TEST(RegFileStore, AnUnparsableFileReadsEmptyAndIsKeptBesideAtClose) {
    TempFolder folder;
    auto file = folder.path() / "settings.reg";
    const std::string garbage = "not a registry file\r\n\"Gate\"=dword:1\r\n";
    ASSERT_TRUE(fileio::writeFileAtomically(file, garbage));
    RegFileStore store(file);
    EXPECT_EQ(store.open(), RegKey{});
    // Opening leaves the broken file in place; it is set aside only when close needs its name.
    EXPECT_EQ(fileio::readFile(file), garbage);
    std::string report;
    ASSERT_TRUE(store.close(sampleKey(), &report));
    EXPECT_EQ(report,
              "Файл настроек «" + file.string() + "» испорчен; он сохранён как «settings.reg.bad»");
    EXPECT_EQ(fileio::readFile(folder.path() / "settings.reg.bad"), garbage);
    EXPECT_EQ(store.open(), sampleKey());
    // A good file is replaced, not kept.
    ASSERT_TRUE(store.close(RegKey{}));
    // The copy still holds the garbage, so the good file written in between did not overwrite it.
    EXPECT_EQ(fileio::readFile(folder.path() / "settings.reg.bad"), garbage);
    EXPECT_EQ(folder.fileNames(), (std::vector<std::string>{"settings.reg", "settings.reg.bad"}));
}

TEST(RegFileStore, AnOversizedFileReadsEmpty) {
    TempFolder folder;
    auto file = folder.path() / "settings.reg";
    // The text is well formed and its one value is 2 MiB long, so it is the size that makes it
    // read as empty.
    std::string text = kSettingsHeader + "\"A\"=\"" + std::string(2 << 20, 'x') + "\"\r\n";
    ASSERT_TRUE(fileio::writeFileAtomically(file, text));
    EXPECT_EQ(RegFileStore(file).open(), RegKey{});
}

TEST(RegFileStore, ACloseThatCannotWriteReportsAndLeavesTheOldFile) {
    TempFolder folder;
    // The settings folder's place is taken by a file.
    ASSERT_TRUE(fileio::writeFileAtomically(folder.path() / "Parlino", "old"));
    RegFileStore blocked(folder.path() / "Parlino" / "settings.reg");
    std::string error;
    EXPECT_FALSE(blocked.close(sampleKey(), &error));
    EXPECT_NE(error.find("Не удается"), std::string::npos) << error;
    EXPECT_EQ(fileio::readFile(folder.path() / "Parlino"), "old");
}

TEST(RegFileStore, AWriteThatFailsHalfwayLeavesTheOldFile) {
    TempFolder folder;
    RegFileStore store(folder.path() / "settings.reg");
    ASSERT_TRUE(store.close(sampleKey()));
    auto old = fileio::readFile(store.file());
    RegKey big;
    big.set("LastS", std::string(64 * 1024, 'x'));

    // Root ignores file modes, so a full disk is played by a file size limit.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // A write past the size limit raises SIGXFSZ, which by default ends the process. With the
    // signal ignored the write fails with an error the store can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so it can be raised again without privileges. The 64 KiB
    // value is far over 4096 bytes, so the failure comes after writing has begun.
    small.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &small);
    std::string error;
    bool written = store.close(big, &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Limit and handler are put back before the checks, so that neither affects what the test
    // program writes next.
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_NE(error.find("Не удается записать файл"), std::string::npos) << error;
    EXPECT_EQ(fileio::readFile(store.file()), old);
    // No half-written temporary file may stay beside the settings.
    EXPECT_EQ(folder.fileNames(), (std::vector<std::string>{"settings.reg"}));
}

TEST(RegFileStore, ASecondBrokenFileNeverReplacesTheCopyKeptOfTheFirst) {
    TempFolder folder;
    auto file = folder.path() / "settings.reg";
    RegFileStore store(file);
    for (const char* garbage : {"first broken", "second broken"}) {
        ASSERT_TRUE(fileio::writeFileAtomically(file, garbage));
        // Each broken file has to be opened before the close, as it is the opening that finds it
        // broken.
        EXPECT_EQ(store.open(), RegKey{});
        ASSERT_TRUE(store.close(sampleKey()));
    }
    EXPECT_EQ(fileio::readFile(folder.path() / "settings.reg.bad"), "first broken");
    // The name settings.reg.bad is taken the second time round, so the next copy gets a number
    // added.
    EXPECT_EQ(fileio::readFile(folder.path() / "settings.reg.bad.1"), "second broken");
    EXPECT_EQ(store.open(), sampleKey());
}

TEST(RegFileStore, ABrokenFileBehindALinkIsCopiedAndTheLinkKept) {
    TempFolder folder;
    auto real = folder.path() / "elsewhere.reg";
    ASSERT_TRUE(fileio::writeFileAtomically(real, "broken"));
    auto file = folder.path() / "settings.reg";
    std::filesystem::create_symlink(real, file);
    RegFileStore store(file);
    store.open();
    ASSERT_TRUE(store.close(sampleKey()));
    // Renaming the path would move the link and leave the broken file where it was. Instead the
    // content is copied beside the link, and the new settings are written through it to the real
    // file.
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(fileio::readFile(folder.path() / "settings.reg.bad"), "broken");
    EXPECT_EQ(RegFileStore(real).open(), sampleKey());
}

// A link to /dev/null is a way to keep no settings: it reads as no key and stays.
TEST(RegFileStore, ALinkToADeviceReadsEmptyAndStays) {
    TempFolder folder;
    auto file = folder.path() / "settings.reg";
    std::filesystem::create_symlink("/dev/null", file);
    RegFileStore store(file);
    EXPECT_EQ(store.open(), RegKey{});
    std::string report;
    ASSERT_TRUE(store.close(sampleKey(), &report)) << report;
    // Nothing was lost, so there is nothing to report and no .bad copy, although the device read
    // as empty.
    EXPECT_TRUE(report.empty()) << report;
    EXPECT_EQ(std::filesystem::read_symlink(file), "/dev/null");
    EXPECT_EQ(folder.fileNames(), (std::vector<std::string>{"settings.reg"}));
}

// The run read no settings from it, so its defaults must not take the file's place unkept.
TEST(RegFileStore, AFileUnreadableAtStartIsKeptBesideAtClose) {
    // Root can read a file whatever its mode, so the test needs an ordinary user. When the helper
    // answers true, this process leaves the body.
    if (rerunAsNobody()) {
        return;
    }
    TempFolder folder;
    auto file = folder.path() / "settings.reg";
    RegFileStore earlier(file);
    ASSERT_TRUE(earlier.close(sampleKey()));
    ::chmod(file.c_str(), 0);

    // A second store stands for the next run of the program, which meets the file with no
    // permissions at all.
    RegFileStore store(file);
    EXPECT_EQ(store.open(), RegKey{});
    // Readable again before the close: still not what this run read.
    ::chmod(file.c_str(), 0600);
    RegKey defaults;
    // The defaults differ from the sample key, so the checks can tell the kept file from the newly
    // written one.
    defaults.set("LastPhone", std::string());
    std::string report;
    ASSERT_TRUE(store.close(defaults, &report)) << report;
    EXPECT_EQ(report, "Файл настроек «" + file.string() +
                          "» не удалось прочитать; он сохранён как «settings.reg.bad»");
    EXPECT_EQ(RegFileStore(folder.path() / "settings.reg.bad").open(), sampleKey());
    EXPECT_EQ(store.open(), defaults);
    // Kept once: the next close replaces the file it wrote itself.
    ASSERT_TRUE(store.close(sampleKey(), &report));
    // `report` still held the earlier message, so an empty string also shows that close clears it.
    EXPECT_TRUE(report.empty()) << report;
    EXPECT_EQ(folder.fileNames(), (std::vector<std::string>{"settings.reg", "settings.reg.bad"}));
}

TEST(RegFileStore, AValueThatCannotBeReadCostsOnlyItselfAndTheFileIsKeptAtClose) {
    TempFolder folder;
    auto file = folder.path() / "settings.reg";
    // Two of the four values are malformed: a number with a minus sign and a hex list with letters
    // that are no digits. The good ones around them must still be read, so one bad line does not
    // end the parsing.
    const std::string stored = kSettingsHeader +
                               "\"LastPhone\"=\"0501234567\"\r\n\"Gate\"=dword:-1\r\n"
                               "\"Tray\"=dword:00000001\r\n\"Pass\"=hex:zz,01\r\n";
    ASSERT_TRUE(fileio::writeFileAtomically(file, stored));
    RegFileStore store(file);
    RegKey expected;
    expected.set("LastPhone", std::string("0501234567"));
    expected.set("Tray", std::uint32_t{1});
    EXPECT_EQ(store.open(), expected);
    EXPECT_EQ(store.unreadNotice(),
              "Не прочитаны значения настроек: Gate, Pass; для них взяты значения по умолчанию");
    std::string report;
    ASSERT_TRUE(store.close(sampleKey(), &report));
    // The message differs from the one for a broken file, because part of this one was read. The
    // copy still has to hold the full text, bad values included.
    EXPECT_EQ(report, "Файл настроек «" + file.string() +
                          "» прочитан не полностью; он сохранён как «settings.reg.bad»");
    EXPECT_EQ(fileio::readFile(folder.path() / "settings.reg.bad"), stored);
    EXPECT_EQ(store.open(), sampleKey());
    // Told of the first opening only, and kept once.
    EXPECT_EQ(RegFileStore(file).unreadNotice(), "");
    ASSERT_TRUE(store.close(sampleKey(), &report));
    EXPECT_TRUE(report.empty()) << report;
    EXPECT_EQ(folder.fileNames(), (std::vector<std::string>{"settings.reg", "settings.reg.bad"}));
}

TEST(RegFileStore, AWindowsExportIsReadAndReplacedByRegedit4) {
    TempFolder folder;
    auto file = folder.path() / "settings.reg";
    // This export is UTF-16LE with the version 5.00 header, while the store writes REGEDIT4. The
    // next close therefore changes both the encoding and the header but keeps the values.
    ASSERT_TRUE(fileio::writeFileAtomically(
        file, utf16le("Windows Registry Editor Version 5.00\r\n\r\n"
                      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Parlino]\r\n"
                      "\"LastPhone\"=\"Мой\"\r\n\"Gate\"=dword:00000002\r\n\r\n")));
    RegFileStore store(file);
    RegKey key = store.open();
    EXPECT_EQ(key.string("LastPhone"), win("Мой"));
    EXPECT_EQ(store.unreadNotice(), "");
    ASSERT_TRUE(store.close(key));
    EXPECT_EQ(fileio::readFile(file), kSettingsHeader + win("\"LastPhone\"=\"Мой\"\r\n") +
                                          "\"Gate\"=dword:00000002\r\n\r\n");
}

TEST(RegFileStore, TheFileFollowsXdgConfigHomeAndHome) {
    // A typed null: a bare nullptr next to "" in the braced list further down would keep the
    // list's type from being deduced.
    const char* unset = nullptr;
    struct Case {
        const char* xdgConfigHome;
        const char* home;
        std::filesystem::path file;
    };
    for (const Case& c : {
             // An absolute XDG_CONFIG_HOME is used as it is and HOME is ignored; in the other
             // cases .config under HOME takes over.
             Case{"/x/config", "/home/u", "/x/config/Parlino/settings.reg"},
             Case{unset, "/home/u", "/home/u/.config/Parlino/settings.reg"},
             Case{"", "/home/u", "/home/u/.config/Parlino/settings.reg"},
             // A relative path in an XDG variable counts as unset.
             Case{"config", "/home/u", "/home/u/.config/Parlino/settings.reg"},
             Case{"../config", "/home/u", "/home/u/.config/Parlino/settings.reg"},
         }) {
        EXPECT_EQ(RegFileStore::fileFor(c.xdgConfigHome, c.home), c.file)
            << (c.xdgConfigHome ? c.xdgConfigHome : "(unset)");
    }
    // Without HOME, the home the password database gives the user.
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_TRUE(user);
    // An empty HOME is treated like a missing one, and the relative first argument is passed over
    // too, so the lookup falls through to the user's entry.
    for (const char* home : {unset, ""}) {
        EXPECT_EQ(RegFileStore::fileFor("relative", home),
                  std::filesystem::path(user->pw_dir) / ".config" / "Parlino" / "settings.reg");
    }
}

// HOME a folder the user may not write: the reason is that of .config, the first step.
TEST(RegFileStore, AFolderThatCannotBeMadeIsReportedWithTheFirstStepsReason) {
    if (rerunAsNobody()) {
        return;
    }
    TempFolder home;
    ::chmod(home.path().c_str(), 0555);
    RegFileStore store(RegFileStore::fileFor(nullptr, home.path().c_str()));
    std::string report;
    EXPECT_FALSE(store.close(sampleKey(), &report));
    // The message names the whole folder that was wanted but gives the reason of the first
    // failure. Trying the inner folder regardless would fail with ENOENT, because .config is
    // missing, and hide the real cause.
    EXPECT_EQ(report, "Не удается создать папку «" +
                          (home.path() / ".config" / "Parlino").string() +
                          "»: " + std::strerror(EACCES));
}
