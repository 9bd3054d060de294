#pragma once

#include <string>
#include <string_view>
#include <vector>

// The numbers sent to, sorted without regard to letter case and without two
// entries that compare equal.
class NumberHistory {
public:
    // The one ordering of the list, shared by its searches and insertions:
    // letters of both alphabets folded to small, every other byte (digits,
    // signs) by its code.
    static bool before(std::string_view a, std::string_view b);

    // Lines in any order; a repeated number is dropped.
    void load(const std::vector<std::string>& lines);
    // Adds number at its sorted place unless an equal entry is there.
    void remember(std::string_view number);
    // The first entry that is not before text, or nullptr past the last.
    const std::string* firstNotBefore(std::string_view text) const;

    const std::vector<std::string>& entries() const { return entries_; }

private:
    std::vector<std::string> entries_;
};
