#include "app/logic/transliteration.h"

#include <cstdint>

#include "common/cp1251.h"
#include "common/utf8.h"

namespace {

// The code a key stands for: decimal digits only, no sign, no leading zero,
// no blank, so each code has one spelling.
std::optional<std::size_t> codeOf(std::string_view key) {
    if (key.empty() || key.size() > 3 || (key.size() > 1 && key[0] == '0')) {
        return std::nullopt;
    }
    std::size_t code = 0;
    for (char c : key) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        code = code * 10 + static_cast<std::size_t>(c - '0');
    }
    return code < 256 ? std::optional(code) : std::nullopt;
}

}  // namespace

TransliterationTable::TransliterationTable(const std::vector<std::string>& lines) {
    for (const auto& line : lines) {
        auto equals = line.find('=');
        if (equals == std::string::npos) {
            continue;
        }
        auto code = codeOf(std::string_view(line).substr(0, equals));
        // The first line for a code decides, also when its replacement is empty.
        if (code && !replacements_[*code]) {
            replacements_[*code] = line.substr(equals + 1);
        }
    }
}

std::string_view TransliterationTable::replacementFor(char c) const {
    const auto& found = replacements_[static_cast<std::uint8_t>(c)];
    return found ? std::string_view(*found) : std::string_view();
}

std::string TransliterationTable::apply(std::string_view utf8Text) const {
    std::string out;
    out.reserve(utf8Text.size() * 2);
    for (char32_t c : utf8::codePoints(utf8Text)) {
        std::string_view replacement;
        if (c != '\r' && c != '\n' && c <= 0xFFFF && cp1251::canEncode(static_cast<char16_t>(c))) {
            replacement =
                replacementFor(cp1251::encode(std::u16string(1, static_cast<char16_t>(c)))[0]);
        }
        out += replacement.empty() ? utf8::fromCodePoints(std::u32string(1, c))
                                   : cp1251::toUtf8(replacement);
    }
    return out;
}
