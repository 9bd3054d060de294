/*
 * Builds the day choices for keeping the journal and the Russian caption for each count.
 */
#include "settings/logic/options_rules.h"

#include <algorithm>

#include "common/tr_mark.h"

namespace options_rules {

std::vector<std::uint32_t> journalDayChoices(std::uint32_t stored) {
    std::vector<std::uint32_t> choices = {0, 7, 30, 90, 365};
    if (std::find(choices.begin(), choices.end(), stored) == choices.end()) {
        // A stored 14 gives 0, 7, 14, 30, 90, 365; a stored 0 is found above and never gets here.
        choices.insert(std::upper_bound(choices.begin() + 1, choices.end(), stored), stored);
    }
    return choices;
}

std::string journalDaysCaption(std::uint32_t days) {
    if (days == 0) {
        return PARLINO_TR_NOOP("Messages", "всегда");
    }
    // The last two digits are tested first: 111 takes "дней" though it ends in 1, while 21 takes
    // "день".
    const std::uint32_t tens = days % 100, ones = days % 10;
    const char* word = (tens >= 11 && tens <= 14) ? "дней"
                       : ones == 1                ? "день"
                       : (ones >= 2 && ones <= 4) ? "дня"
                                                  : "дней";
    return std::to_string(days) + " " + word;
}

}  // namespace options_rules
