#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The Options dialog's rules, apart from its controls.
namespace options_rules {

// The dialog's values: what it holds until its controls are built, and what
// it had when last shown, which "Отмена" puts back.
struct OptionsValues {
    int gateIndex = 0;  // the gate box item: the row's place in the gate table
    bool tray = false;
    bool numbering = false;
    std::string ownAddress;
    std::string host;
    bool automatic = false;
    bool journal = true;
    std::uint32_t journalDays = 0;     // 0: always
    int language = 0;                  // LanguageChoice
    std::uint32_t recipientPause = 0;  // seconds between the recipients of a send
    std::string noNameText;            // what a name without a contact becomes
    bool highContrast = false;
};

// The choices of "Хранить журнал", with the stored one among them, ascending
// after 0 (always).
std::vector<std::uint32_t> journalDayChoices(std::uint32_t stored);
// "всегда", or the days with their word: "1 день", "3 дня", "30 дней".
std::string journalDaysCaption(std::uint32_t days);

}  // namespace options_rules
