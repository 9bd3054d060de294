#pragma once

#include <filesystem>
#include <memory>

// Whether the SIM refused the PIN the settings hold: kept in a file of its
// own beside the settings file, since the command, which may meet the
// refusal, never writes the settings, and the window writes them only at
// close. The mark stands until the user types a new PIN in the modem's
// dialog, so that no send tries a wrong PIN twice and locks the SIM.
namespace gates::modem {

class PinMark {
public:
    virtual ~PinMark() = default;
    virtual bool refused() const = 0;
    virtual void markRefused() = 0;
};

// ${XDG_CONFIG_HOME:-~/.config}/Parlino/modem-pin-refused
std::filesystem::path pinMarkPath();

std::shared_ptr<PinMark> pinMarkAt(std::filesystem::path path);

// A new PIN was typed: the mark goes.
void clearPinMark(const std::filesystem::path& path);

}  // namespace gates::modem
