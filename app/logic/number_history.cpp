/*
 * Keeps numbers in a sorted vector that insertion and lookup both search by bisection under the
 * same order.
 */
#include "app/logic/number_history.h"

#include <algorithm>

#include "common/cp1251.h"

bool NumberHistory::before(std::string_view a, std::string_view b) {
    return cp1251::compareIgnoringCase(a, b) < 0;
}

void NumberHistory::load(const std::vector<std::string>& lines) {
    entries_.clear();
    for (const auto& line : lines) {
        remember(line);
    }
}

void NumberHistory::remember(std::string_view number) {
    auto place = std::lower_bound(entries_.begin(), entries_.end(), number, before);
    // place is the first entry not before number; if number is not before it either, they are
    // equal and the earlier spelling stays.
    if (place == entries_.end() || before(number, *place)) {
        entries_.emplace(place, number);
    }
}

const std::string* NumberHistory::firstNotBefore(std::string_view text) const {
    auto place = std::lower_bound(entries_.begin(), entries_.end(), text, before);
    return place == entries_.end() ? nullptr : &*place;
}
