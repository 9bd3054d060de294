#pragma once

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

// File modes bind every user but root, and the tests may run as root. A case
// about permissions starts with `if (rerunAsNobody()) return;`: as root it
// runs the same case again in a child process as "nobody" and takes its
// result; as any other user it returns false and the case runs here.
inline bool rerunAsNobody() {
    if (::geteuid() != 0) {
        return false;
    }
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string filter =
        std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    char program[4096];
    ssize_t length = ::readlink("/proc/self/exe", program, sizeof program - 1);
    if (length <= 0) {
        [] {
            GTEST_SKIP() << "the test program's own path is unknown, so it cannot run as nobody";
        }();
        return true;
    }
    program[length] = '\0';
    const char* argv[] = {"setpriv",        "--reuid=nobody", "--regid=nogroup",
                          "--clear-groups", program,          filter.c_str(),
                          nullptr};
    pid_t child = 0;
    int status = 0;
    if (::posix_spawnp(&child, "setpriv", nullptr, nullptr, const_cast<char**>(argv), environ) !=
            0 ||
        ::waitpid(child, &status, 0) != child) {
        [] { GTEST_SKIP() << "running as root without setpriv: file modes would not be tested"; }();
        return true;
    }
    // 126 and 127: setpriv could not switch user or start the program.
    if (WIFEXITED(status) && (WEXITSTATUS(status) == 126 || WEXITSTATUS(status) == 127)) {
        [] { GTEST_SKIP() << "nobody cannot run the test program here: file modes not tested"; }();
        return true;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the case failed when run as nobody (its output is above)";
    return true;
}
