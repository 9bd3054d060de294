#include "settings/logic/operator_list.h"

#include "common/cp1251.h"

namespace {

std::string_view nameOf(std::string_view line) {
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

std::optional<std::string> OperatorList::domainOf(std::string_view name) const {
    for (const auto& line : lines_) {
        if (cp1251::equalIgnoringCase(nameOf(line), name)) {
            auto eq = line.find('=');
            return eq == std::string::npos ? std::string() : line.substr(eq + 1);
        }
    }
    return std::nullopt;
}
