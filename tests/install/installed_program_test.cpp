// Installs the build into a temporary prefix and runs the installed program
// there, with XDG folders of its own, as a desktop user would.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>
#include <vector>

#include "common/file_io.h"
#include "gates/logic/gate_table.h"
#include "phonebook/logic/phone_book.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

const std::string kAppId = "org.parlino.Parlino";

// Runs a command line, its output kept; returns the exit status.
int run(const std::string& command, std::string* output = nullptr) {
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) {
        return -1;
    }
    std::string text;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        text.append(buffer, n);
    }
    int status = ::pclose(pipe);
    if (output) {
        *output = text;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool haveTool(const std::string& name) {
    return run("command -v " + name + " >/dev/null") == 0;
}

std::map<std::string, std::string> snapshot(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        files[entry.path().lexically_relative(root).string()] =
            entry.is_regular_file() ? fileio::readFile(entry.path()).value_or("") : "<folder>";
    }
    return files;
}

// The width and height in a PNG's header.
std::pair<int, int> pngSize(const fs::path& png) {
    std::string bytes = fileio::readFile(png).value_or("");
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) {
        return {0, 0};
    }
    auto word = [&](std::size_t at) {
        int value = 0;
        for (std::size_t i = at; i < at + 4; ++i) {
            value = value * 256 + static_cast<unsigned char>(bytes[i]);
        }
        return value;
    };
    return {word(16), word(20)};
}

class InstalledProgram : public ::testing::Test {
protected:
    void SetUp() override {
        std::string output;
        ASSERT_EQ(run("'" CMAKE_COMMAND "' --install '" PARLINO_BINARY_DIR "' --prefix '" +
                          prefix().string() + "'",
                      &output),
                  0)
            << output;
    }

    fs::path prefix() const { return root.path() / "prefix"; }
    fs::path shipped() const { return prefix() / "share" / "parlino"; }
    fs::path dataHome() const { return root.path() / "data-home"; }
    fs::path configHome() const { return root.path() / "config-home"; }
    fs::path userData() const { return dataHome() / "Parlino"; }

    // Starts the installed program and ends it by SIGTERM, which it answers by
    // closing as the user would. It ignores the signal until it can answer it,
    // so the signal is sent until it ends; one that never gets going is killed.
    // Returns the exit status, or -1 when it had to be killed.
    int startAndTerminate() {
        fs::create_directories(root.path() / "home");
        fs::create_directories(root.path() / "runtime");
        fs::permissions(root.path() / "runtime", fs::perms::owner_all);
        // Ignored across the fork, so no signal can come before the child ignores it.
        struct sigaction ignore {};
        struct sigaction old {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGTERM, &ignore, &old);
        pid_t pid = ::fork();
        if (pid == 0) {
            ::setenv("HOME", (root.path() / "home").c_str(), 1);
            ::setenv("XDG_DATA_HOME", dataHome().c_str(), 1);
            ::setenv("XDG_CONFIG_HOME", configHome().c_str(), 1);
            ::setenv("XDG_RUNTIME_DIR", (root.path() / "runtime").c_str(), 1);
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            // No secret service: the desktop's own keyring stays untouched.
            ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
            std::string program = (prefix() / "bin" / "parlino").string();
            ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::sigaction(SIGTERM, &old, nullptr);
        int status = 0;
        for (int tick = 0; tick < 300; ++tick) {
            ::kill(pid, SIGTERM);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return -1;
    }

    TempFolder root;
};

TEST_F(InstalledProgram, LaysOutProgramDataMenuEntryIconsAndMetainfo) {
    EXPECT_TRUE(fs::exists(prefix() / "bin" / "parlino"));
    for (const auto& entry : fs::directory_iterator(fs::path(PARLINO_SOURCE_DIR) / "data")) {
        EXPECT_EQ(fileio::readFile(shipped() / entry.path().filename()),
                  fileio::readFile(entry.path()))
            << entry.path().filename();
    }
    EXPECT_TRUE(fs::exists(prefix() / "share/applications" / (kAppId + ".desktop")));
    EXPECT_TRUE(fs::exists(prefix() / "share/metainfo" / (kAppId + ".metainfo.xml")));
    fs::path icons = prefix() / "share/icons/hicolor";
    EXPECT_EQ(fileio::readFile(icons / "scalable/apps" / (kAppId + ".svg")),
              fileio::readFile(fs::path(PARLINO_SOURCE_DIR) / "resources/parlino.svg"));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        std::string folder = std::to_string(size) + "x" + std::to_string(size);
        EXPECT_EQ(pngSize(icons / folder / "apps" / (kAppId + ".png")), std::make_pair(size, size))
            << folder;
    }
}

// The programs and their files, nothing of their own under lib/: the sockets are
// built into both, over the system's Qt Network.
TEST_F(InstalledProgram, HoldsNoLibraryOfItsOwnAndFindsEveryLibraryItNeeds) {
    std::vector<std::string> top;
    for (const auto& entry : fs::directory_iterator(prefix())) {
        top.push_back(entry.path().filename().string());
    }
    std::sort(top.begin(), top.end());
    EXPECT_EQ(top, (std::vector<std::string>{"bin", "share"}));
    for (const char* program : {"parlino", "parlino-send"}) {
        std::string libraries;
        ASSERT_EQ(run("ldd '" + (prefix() / "bin" / program).string() + "'", &libraries), 0);
        EXPECT_EQ(libraries.find("not found"), std::string::npos) << program << ":\n" << libraries;
        EXPECT_NE(libraries.find("libQt6Network"), std::string::npos) << program;
    }
}

TEST_F(InstalledProgram, FirstRunCopiesTheWrittenFilesAndWritesNothingIntoTheTree) {
    auto before = snapshot(prefix());
    ASSERT_EQ(startAndTerminate(), 0);
    EXPECT_EQ(snapshot(prefix()), before);
    for (const char* name : {"smtp.dat", "DIvore.adr", "telephone.dat"}) {
        EXPECT_EQ(fileio::readFile(userData() / name), fileio::readFile(shipped() / name)) << name;
    }
    // Read-only files are read where they were shipped.
    EXPECT_FALSE(fs::exists(userData() / "operator.dat"));
    EXPECT_FALSE(fs::exists(userData() / "trans.dat"));
    EXPECT_TRUE(fs::exists(configHome() / "Parlino" / "settings.reg"));
}

TEST_F(InstalledProgram, ReadsAndKeepsTheUsersOwnFiles) {
    fs::create_directories(userData());
    std::string book =
        phone_record::encode({"Mama", "mama@example.org", "0501234567"}) + phone_record::encode({});
    ASSERT_TRUE(fileio::writeFileAtomically(userData() / "DIvore.adr", book));
    ASSERT_TRUE(fileio::writeFileAtomically(userData() / "telephone.dat", "0671112233\r\n"));
    auto before = snapshot(prefix());

    ASSERT_EQ(startAndTerminate(), 0);
    EXPECT_EQ(snapshot(prefix()), before);
    EXPECT_EQ(fileio::readFile(userData() / "DIvore.adr"), book);
    // The history written at the close holds the number read from the user's file.
    EXPECT_EQ(fileio::readFile(userData() / "telephone.dat"), "0671112233\r\n");
    EXPECT_EQ(fileio::readFile(userData() / "smtp.dat"), fileio::readFile(shipped() / "smtp.dat"));
}

// As Debian keeps documentation: at most compressed, with neither the file's
// name nor a time in the header, so that every build gives the same bytes.
void expectReproducibleGzip(const fs::path& file) {
    std::string bytes = fileio::readFile(file).value_or("");
    ASSERT_GE(bytes.size(), 10u) << file;
    EXPECT_EQ(bytes.substr(0, 3), "\x1f\x8b\x08") << file;
    EXPECT_EQ(bytes[3] & 0x08, 0) << file << ": the name is stored";
    EXPECT_EQ(bytes.substr(4, 4), std::string(4, '\0')) << file << ": a time is stored";
    EXPECT_EQ(bytes[8], 2) << file << ": not at the highest compression";
}

TEST_F(InstalledProgram, ShipsTheCopyrightAndTheChangelog) {
    fs::path doc = prefix() / "share/doc/parlino";
    fs::path packaging = fs::path(PARLINO_SOURCE_DIR) / "packaging";
    std::string copyright = fileio::readFile(doc / "copyright").value_or("");
    EXPECT_EQ(copyright, fileio::readFile(packaging / "copyright"));
    EXPECT_EQ(copyright.rfind("Format: https://www.debian.org/doc/packaging-manuals/"
                              "copyright-format/1.0/\n",
                              0),
              0u);
    EXPECT_NE(copyright.find("/usr/share/common-licenses/GPL-3"), std::string::npos);

    fs::path changelog = doc / "changelog.Debian.gz";
    expectReproducibleGzip(changelog);
    std::string text;
    ASSERT_EQ(run("gzip -dc '" + changelog.string() + "'", &text), 0) << text;
    EXPECT_EQ(text, fileio::readFile(packaging / "changelog"));
}

// The command finds its data where the package puts it, and bash
// completes its gates from the installed completion.
TEST_F(InstalledProgram, TheCommandRunsInstalledAndCompletes) {
    const fs::path command = prefix() / "bin" / "parlino-send";
    const fs::path completion = prefix() / "share/bash-completion/completions/parlino-send";
    ASSERT_TRUE(fs::exists(command));
    ASSERT_TRUE(fs::exists(completion));
    fs::create_directories(root.path() / "home");
    std::string output;
    EXPECT_EQ(
        run("env -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY -u QT_QPA_PLATFORM HOME='" +
                (root.path() / "home").string() + "' XDG_CONFIG_HOME='" + configHome().string() +
                "' XDG_DATA_HOME='" + dataHome().string() + "' '" + command.string() +
                "' --dry-run --operator UMC --text hello 0501234567 2>/dev/null",
            &output),
        0)
        << output;
    EXPECT_NE(output.find("RCPT TO:<0501234567@sms.umc.com.ua>\r\n"), std::string::npos) << output;
    EXPECT_FALSE(fs::exists(userData())) << "a dry run writes nothing";
    EXPECT_EQ(
        run("bash -c 'source \"" + completion.string() + "\"; COMP_WORDS=(\"" + command.string() +
                "\" --gate \"\"); COMP_CWORD=2; _parlino_send; echo ${COMPREPLY[*]}'",
            &output),
        0);
    std::string names;
    for (const auto& row : gates::gateTable()) {
        names += (names.empty() ? "" : " ") + std::string(row.name);
    }
    EXPECT_EQ(output, names + "\n");
}

// Every program has its page, and man reads each without a warning.
TEST_F(InstalledProgram, ShipsAManualPageForEveryProgram) {
    for (const auto& program : fs::directory_iterator(prefix() / "bin")) {
        fs::path page =
            prefix() / "share/man/man1" / (program.path().filename().string() + ".1.gz");
        ASSERT_TRUE(fs::exists(page)) << page;
        expectReproducibleGzip(page);
        // As lintian runs it; man and troff warn on standard error.
        std::string warnings;
        EXPECT_EQ(run("{ LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z '" +
                          page.string() + "' 2>&1 >/dev/null; }",
                      &warnings),
                  0)
            << warnings;
        EXPECT_EQ(warnings, "") << page;
    }
}

TEST_F(InstalledProgram, DesktopEntryAndMetainfoPassTheValidators) {
    if (!haveTool("desktop-file-validate") || !haveTool("appstreamcli")) {
        GTEST_SKIP() << "desktop-file-validate or appstreamcli missing (scripts/setup.sh deb)";
    }
    std::string output;
    fs::path entry = prefix() / "share/applications" / (kAppId + ".desktop");
    EXPECT_EQ(run("desktop-file-validate '" + entry.string() + "'", &output), 0) << output;
    // It prints hints and warnings without failing for them.
    EXPECT_EQ(output, "");
    fs::path metainfo = prefix() / "share/metainfo" / (kAppId + ".metainfo.xml");
    EXPECT_EQ(run("appstreamcli validate --no-net '" + metainfo.string() + "'", &output), 0)
        << output;
}

}  // namespace
