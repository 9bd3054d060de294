#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/logic/settings.h"

// The Options dialog's rules, apart from its controls.
namespace options_rules {

// The dialog's values: what it holds until its controls are built, and what
// it had when last shown, which "Отмена" puts back.
struct OptionsValues {
    int gateIndex = 0;
    bool tray = false;
    bool numbering = false;
    std::string ownAddress;
    std::string host;
    bool automatic = false;
    int language = 0;  // LanguageChoice
};

// The host list as the host box shows it, from the lines of smtp.dat.
std::vector<std::string> hostsFromFile(std::vector<std::string> lines);

// The host list after "Ok": the host is looked up in a copy of the list,
// letter case ignored, and added at its sorted place when it is not there.
std::vector<std::string> hostsAfterOk(const std::vector<std::string>& sortedHosts,
                                      std::string_view host);

}  // namespace options_rules
