/*
 * Answers questions about the operator lines by splitting each at its first "=" when asked; the
 * lines themselves stay whole and in file order. Sorting works on a copy of the names, so a
 * position in the sorted list is not a line's position.
 */
#include "settings/logic/operator_list.h"

#include <algorithm>

#include "common/cp1251.h"

namespace {

std::string_view nameOf(std::string_view line) {
    // Without "=" find gives npos, and substr then returns the whole line.
    return line.substr(0, line.find('='));
}

}  // namespace

std::vector<std::string> OperatorList::names() const {
    std::vector<std::string> names;
    names.reserve(lines_.size());
    for (const auto& line : lines_) {
        names.emplace_back(nameOf(line));
    }
    return names;
}

std::vector<std::string> OperatorList::sortedNames() const {
    std::vector<std::string> sorted = names();
    std::stable_sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
        return cp1251::compareIgnoringCase(a, b) < 0;
    });
    return sorted;
}

std::optional<std::size_t> OperatorList::find(const std::vector<std::string>& names,
                                              std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (cp1251::equalIgnoringCase(names[i], name)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::string> OperatorList::domainOf(std::string_view name) const {
    for (const auto& line : lines_) {
        if (cp1251::equalIgnoringCase(nameOf(line), name)) {
            auto eq = line.find('=');
            // Only the first "=" splits: "A=b=c" gives "b=c".
            return eq == std::string::npos ? std::string() : line.substr(eq + 1);
        }
    }
    return std::nullopt;
}
