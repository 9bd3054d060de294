/*
 * Remembers across runs that the SIM refused the stored PIN, by the mere existence of a file; its
 * contents are never read back. openSim asks before it gives the PIN and marks after a refusal.
 */
#include "gates/logic/modem_pin_mark.h"

#include <cstdlib>
#include <system_error>

#include "common/file_io.h"
#include "common/xdg_folders.h"

namespace gates::modem {

namespace {

class FileMark final : public PinMark {
public:
    explicit FileMark(std::filesystem::path path) : path_(std::move(path)) {}

    bool refused() const override {
        std::error_code ignored;
        return std::filesystem::exists(path_, ignored);
    }
    void markRefused() override {
        fileio::makeFolders(path_.parent_path(), 0700);
        fileio::writeFileAtomically(path_, "refused\n", nullptr, 0600);
    }

private:
    std::filesystem::path path_;
};

}  // namespace

std::filesystem::path pinMarkPath() {
    return xdg::baseFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), ".config") /
           "Parlino" / "modem-pin-refused";
}

std::shared_ptr<PinMark> pinMarkAt(std::filesystem::path path) {
    return std::make_shared<FileMark>(std::move(path));
}

void clearPinMark(const std::filesystem::path& path) {
    // Clearing where no mark stands is no error, so callers need not check first.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

}  // namespace gates::modem
