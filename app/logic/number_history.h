#pragma once

#include <string>
#include <string_view>
#include <vector>

// The numbers sent to, sorted without regard to letter case and without two
// entries that compare equal.
class NumberHistory {
public:
    // Lines in any order; a repeated number is dropped.
    void load(const std::vector<std::string>& lines);
    // Adds number at its sorted place unless an equal entry is there.
    void remember(std::string_view number);

    const std::vector<std::string>& entries() const { return entries_; }

private:
    std::vector<std::string> entries_;
};
