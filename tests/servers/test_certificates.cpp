/*
 * Runs the certificate script on the first call of get() and builds server options that name files
 * in its folder. All callers share one instance, and made_ keeps whether the script succeeded.
 */
#include "servers/test_certificates.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

const TestCertificates& TestCertificates::get() {
    static const TestCertificates certificates;
    return certificates;
}

// Made with posix_spawn rather than QProcess's fork, after which the thread
// checker mistakes our own locked fields for races.
TestCertificates::TestCertificates() {
    std::string script = PARLINO_SOURCE_DIR "/tests/servers/make_certificates.sh";
    std::string folder = folder_.path().string();
    char* argv[] = {script.data(), folder.data(), nullptr};
    pid_t pid = -1;
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) {
        return;
    }
    int status = 0;
    // Only a normal exit with code 0 counts: a script ended by a signal leaves made_ false.
    made_ = ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

QStringList TestCertificates::serve(const char* option, const std::string& name) const {
    return {QString::fromLatin1(option), QString::fromStdString(file(name + ".pem")),
            QString::fromStdString(file(name + ".key"))};
}
