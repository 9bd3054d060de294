#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// The values of one registry key, as a plain value: names ignore letter case,
// the order of first writing is kept. Strings and binary data are bytes
// (Windows-1251 for strings).
class RegKey {
public:
    struct Binary {
        std::string bytes;
        bool operator==(const Binary&) const = default;
    };
    using Value = std::variant<std::string, std::uint32_t, Binary>;

    bool has(std::string_view name) const { return find(name) != nullptr; }
    const Value* find(std::string_view name) const;

    // Absent, or present with another type: nullopt.
    std::optional<std::string> string(std::string_view name) const;
    std::optional<std::uint32_t> dword(std::string_view name) const;
    std::optional<std::string> binary(std::string_view name) const;

    // Replaces a value of the same name (keeping its place), else appends.
    void set(std::string_view name, Value value);

    const std::vector<std::pair<std::string, Value>>& values() const { return values_; }
    bool operator==(const RegKey&) const = default;

private:
    std::vector<std::pair<std::string, Value>> values_;
};
