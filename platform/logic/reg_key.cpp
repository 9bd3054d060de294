/*
 * Values sit in one vector that is scanned from the front, and reading and writing compare names
 * by the same rule, so set never adds a second entry for a name differing only in ASCII case.
 */
#include "platform/logic/reg_key.h"

#include <algorithm>

namespace {

bool sameName(std::string_view a, std::string_view b) {
    // Only A to Z are folded: "Port" matches "PORT", but Windows-1251 Cyrillic letters must agree
    // in case.
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

const RegKey::Value* RegKey::find(std::string_view name) const {
    for (const auto& [key, value] : values_) {
        if (sameName(key, name)) {
            // Points into values_, so a later set that appends may leave it dangling.
            return &value;
        }
    }
    return nullptr;
}

std::optional<std::string> RegKey::string(std::string_view name) const {
    const Value* value = find(name);
    if (value && std::holds_alternative<std::string>(*value)) {
        return std::get<std::string>(*value);
    }
    return std::nullopt;
}

std::optional<std::uint32_t> RegKey::dword(std::string_view name) const {
    const Value* value = find(name);
    if (value && std::holds_alternative<std::uint32_t>(*value)) {
        return std::get<std::uint32_t>(*value);
    }
    return std::nullopt;
}

std::optional<std::string> RegKey::binary(std::string_view name) const {
    const Value* value = find(name);
    if (value && std::holds_alternative<Binary>(*value)) {
        return std::get<Binary>(*value).bytes;
    }
    return std::nullopt;
}

void RegKey::set(std::string_view name, Value value) {
    for (auto& [key, existing] : values_) {
        if (sameName(key, name)) {
            // The first spelling of the name stays; only the value, and perhaps its type, changes.
            existing = std::move(value);
            return;
        }
    }
    values_.emplace_back(std::string(name), std::move(value));
}
