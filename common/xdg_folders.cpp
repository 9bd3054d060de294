/*
 * Picks a base folder from values the caller passes in, falling back step by step when one is
 * unusable.
 */
#include "common/xdg_folders.h"

#include "common/os.h"

namespace xdg {

std::filesystem::path homeFolder(const char* home) {
    if (home && *home) {
        return home;
    }
    std::filesystem::path account = os::accountHome();
    return account.empty() ? std::filesystem::path(".") : account;
}

std::filesystem::path baseFolder(const char* variable, const char* home,
                                 const std::filesystem::path& belowHome) {
    // Null is tested first because no path can be built from it; an empty value gives a path that
    // is not absolute.
    if (variable && std::filesystem::path(variable).is_absolute()) {
        return variable;
    }
    return homeFolder(home) / belowHome;
}

}  // namespace xdg
