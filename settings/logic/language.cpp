/*
 * Picks the interface language: an explicit choice is returned at once, while the system choice
 * walks the desktop's tags in order until one maps to a supported language.
 */
#include "settings/logic/language.h"

#include <algorithm>
#include <cctype>

namespace language {
namespace {

// "uk-UA", "uk_UA.UTF-8" and "UK" all name Ukrainian.
std::string primary(const std::string& tag) {
    // Without a separator the search gives npos and the whole tag is kept.
    std::string code = tag.substr(0, tag.find_first_of("-_.@"));
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return code;
}

}  // namespace

std::string chosen(LanguageChoice choice, const std::vector<std::string>& uiLanguages) {
    switch (choice) {
        case LanguageChoice::Russian:
            return "ru";
        case LanguageChoice::Ukrainian:
            return "uk";
        case LanguageChoice::English:
            return "en";
        case LanguageChoice::System:
            break;
    }
    // {"de-DE", "be-BY", "uk-UA"} gives "ru": German is skipped and Belarusian decides before
    // Ukrainian is reached.
    for (const auto& tag : uiLanguages) {
        const std::string code = primary(tag);
        if (code == "uk" || code == "ru" || code == "en") {
            return code;
        }
        if (code == "be") {
            return "ru";
        }
    }
    return "en";
}

}  // namespace language
