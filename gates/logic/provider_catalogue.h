#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gates/logic/provider_description.h"

// The providers the provider gate knows: every description file of the
// shipped providers/ folder and of the user's, the user's file of the same
// name in place of the shipped one.
namespace gates {

struct ProviderCatalogue {
    std::vector<ProviderDescription> providers;  // by name
    // The files left out, all in one message; nothing when none was.
    std::optional<std::string> problem;

    const ProviderDescription* find(std::string_view name) const;
};

// The "providers" folders under the shipped and the user's data folders (the
// same folder once where both are one).
ProviderCatalogue loadProviders(const std::filesystem::path& shippedData,
                                const std::filesystem::path& userData);

// The catalogue the provider gate's sends use, set once at start-up before
// any send (the window, the command) and read on the send threads.
void useProviders(std::shared_ptr<const ProviderCatalogue> catalogue);
std::shared_ptr<const ProviderCatalogue> usedProviders();

}  // namespace gates
