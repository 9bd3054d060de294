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

    // Rewrites every character of a UTF-8 text that the table names (by its
    // Windows-1251 code), leaving all others as they are; line breaks stay,
    // so the lines keep their number and order.
    std::string apply(std::string_view utf8Text) const;

private:
    std::array<std::optional<std::string>, 256> replacements_;
};
