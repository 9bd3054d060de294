#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The name=domain lines of the operator file, in file order. Names are shown
// in the operator box; the domain addresses the e-mail-to-SMS gateway.
class OperatorList {
public:
    OperatorList() = default;
    explicit OperatorList(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    // The names as the operator box lists them: sorted without regard to
    // letter case, equal names all kept in file order.
    std::vector<std::string> sortedNames() const;
    // The text after the first "=" of the first line whose name equals name,
    // letter case ignored; empty for a line without "=", nullopt for no line.
    std::optional<std::string> domainOf(std::string_view name) const;

    // The first of names equal to name, letter case ignored.
    static std::optional<std::size_t> find(const std::vector<std::string>& names,
                                           std::string_view name);

private:
    // The text before each line's first "=", or the whole line, in file order.
    std::vector<std::string> names() const;

    std::vector<std::string> lines_;
};
