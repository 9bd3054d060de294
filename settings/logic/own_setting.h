#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A value a gate stores of its own, beyond those of the Options dialog: the
// gate's row declares it, and settings_io reads and writes it with the rest.
enum class OwnKind : std::uint8_t { Text, Host, Number, Flag, Item, Sealed };

struct OwnSetting {
    const char* name;  // the stored value's name
    OwnKind kind;
    // The first value of the part written together with it: the others are
    // read only when that one is present.
    const char* part;
    // What a missing value, or one of another type, reads as where its part
    // is read (a Host: an empty one too, wherever); Text, Host and Sealed.
    const char* missing = "";
    // Number and Flag: as missing; Item: the last item, beyond which the first is read.
    std::uint32_t number = 0;
    // Sealed: whose password it is, as the messages name it, and what the
    // user is told when it cannot be sealed; both marked for translation.
    const char* owner = nullptr;
    const char* notSaved = nullptr;
};

// A gate's own value as the settings hold it.
struct OwnValue {
    std::string text;                 // Text, Host, Sealed (Windows-1251)
    std::uint32_t number = 0;         // Number, Flag (non-zero is on), Item
    std::optional<std::string> kept;  // Sealed: a blob this run could not open, as KeptPass

    bool operator==(const OwnValue&) const = default;
};

// What a run holds before any value was read.
inline OwnValue missingValue(const OwnSetting& setting) {
    return {setting.missing, setting.kind == OwnKind::Item ? 0 : setting.number, std::nullopt};
}
