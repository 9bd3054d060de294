#include "common/xdg_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace xdg {

std::filesystem::path homeFolder(const char* home) {
    if (home && *home) {
        return home;
    }
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && *found->pw_dir) {
        return found->pw_dir;
    }
    return ".";
}

std::filesystem::path baseFolder(const char* variable, const char* home,
                                 const std::filesystem::path& belowHome) {
    if (variable && std::filesystem::path(variable).is_absolute()) {
        return variable;
    }
    return homeFolder(home) / belowHome;
}

}  // namespace xdg
