#include "platform/logic/reg_file_store.h"

#include <cstdlib>

#include "common/file_io.h"
#include "platform/logic/regedit_format.h"

std::filesystem::path RegFileStore::defaultFile() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path base;
    if (config && *config) {
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home ? home : ".") / ".config";
    }
    return base / "Parlino" / "settings.reg";
}

RegKey RegFileStore::open() const {
    return {};
}

bool RegFileStore::close(const RegKey&, std::string*) const {
    return true;
}
