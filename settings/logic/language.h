#pragma once

#include <cstdint>
#include <string>
#include <vector>

// "Язык интерфейса": the stored "Language" is the choice's item index.
enum class LanguageChoice : std::uint8_t { System = 0, Russian = 1, Ukrainian = 2, English = 3 };

namespace language {

// The language the windows speak: "ru", "uk" or "en". For the system choice
// the desktop's languages decide in their order, the first of Ukrainian,
// Russian, Belarusian (whose readers get Russian) or English; none of them,
// or the C locale, gives English.
std::string chosen(LanguageChoice choice, const std::vector<std::string>& uiLanguages);

}  // namespace language
