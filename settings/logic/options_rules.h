#pragma once

#include <cstdint>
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
    bool journal = true;
    std::uint32_t journalDays = 0;  // 0: always
    int language = 0;               // LanguageChoice
};

// The choices of "Хранить журнал", with the stored one among them, ascending
// after 0 (always).
std::vector<std::uint32_t> journalDayChoices(std::uint32_t stored);
// "всегда", or the days with their word: "1 день", "3 дня", "30 дней".
std::string journalDaysCaption(std::uint32_t days);

// The host list as the host box shows it, from the lines of smtp.dat.
std::vector<std::string> hostsFromFile(std::vector<std::string> lines);

// The host list after "Ok": the host is looked up in a copy of the list,
// letter case ignored, and added at its sorted place when it is not there.
std::vector<std::string> hostsAfterOk(const std::vector<std::string>& sortedHosts,
                                      std::string_view host);

}  // namespace options_rules
