#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gates {

class Transport;

// Loads the transport module at the first send or check and keeps it for the
// rest of the run. It looks only where the program itself says, never where
// the environment or a setting would point: in the process first (a test or
// a benchmark that links the module), then in each folder in turn.
class TransportLoader {
public:
    struct Places {
        bool inProcess = true;
        std::vector<std::filesystem::path> folders;
    };

    // The program's places, found from its executable at the first load.
    TransportLoader() = default;
    explicit TransportLoader(Places places) : places_(std::move(places)) {}

    // The process; the executable's folder, as in the build tree; the
    // installed module's folder beside the executable's.
    static Places programPlaces(const std::filesystem::path& programFolder);

    // Null when the module cannot be loaded, why telling the user the reason.
    Transport* transport(std::string& why);

    static inline const std::string kFileName = "libparlino_transport.so";

private:
    std::optional<Places> places_;
    Transport* transport_ = nullptr;
};

}  // namespace gates
