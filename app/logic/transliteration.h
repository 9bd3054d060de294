#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The table of data/trans.dat: lines "code=replacement", where code is the
// decimal Windows-1251 code of one character.
class TransliterationTable {
public:
    explicit TransliterationTable(const std::vector<std::string>& lines);

    // The replacement of c; empty when c has no entry.
    std::string_view replacementFor(char c) const;

    // Rewrites every character of every line; line breaks stay as they are,
    // so the lines keep their number and order.
    std::string apply(std::string_view text) const;

private:
    std::array<std::optional<std::string>, 256> replacements_;
};
