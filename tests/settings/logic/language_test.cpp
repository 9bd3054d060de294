/*
 * Checks how the language is picked from the user's choice and the desktop's ordered list of
 * locale names. When the choice is left to the system, the first known entry decides and English
 * is the fallback; an explicit choice ignores the list.
 */
#include "settings/logic/language.h"

#include <gtest/gtest.h>

namespace {

struct Desktop {
    std::vector<std::string> uiLanguages;
    const char* expected;
};

class SystemLanguage : public ::testing::TestWithParam<Desktop> {};

TEST_P(SystemLanguage, TheFirstKnownLanguageOfTheDesktopDecides) {
    EXPECT_EQ(language::chosen(LanguageChoice::System, GetParam().uiLanguages),
              GetParam().expected);
}

// Order decides: {"fr-FR", "be", "uk"} gives "ru", because French is passed over and Belarusian,
// which maps to Russian, stands before Ukrainian. "ru_RU.UTF-8" and "UK" show that the separator,
// an encoding suffix and capitals make no difference.
INSTANTIATE_TEST_SUITE_P(Desktops, SystemLanguage,
                         ::testing::Values(Desktop{{"uk-UA", "uk"}, "uk"}, Desktop{{"ru-RU"}, "ru"},
                                           Desktop{{"be-BY", "be"}, "ru"},
                                           Desktop{{"en-US", "en"}, "en"},
                                           Desktop{{"de-DE", "uk-UA", "ru-RU"}, "uk"},
                                           Desktop{{"fr-FR", "be", "uk"}, "ru"},
                                           Desktop{{"ru_RU.UTF-8"}, "ru"}, Desktop{{"UK"}, "uk"},
                                           Desktop{{"de-DE", "fr-FR"}, "en"}, Desktop{{"C"}, "en"},
                                           Desktop{{"POSIX"}, "en"}, Desktop{{}, "en"},
                                           // Not Ukrainian, only starting alike.
                                           Desktop{{"ukr", "ug-CN"}, "en"}));

TEST(ChosenLanguage, AChoiceOtherThanTheSystemsStandsWhateverTheDesktopSpeaks) {
    const std::vector<std::string> desktop{"uk-UA"};
    EXPECT_EQ(language::chosen(LanguageChoice::Russian, desktop), "ru");
    EXPECT_EQ(language::chosen(LanguageChoice::Ukrainian, {"ru-RU"}), "uk");
    EXPECT_EQ(language::chosen(LanguageChoice::English, desktop), "en");
}

}  // namespace
