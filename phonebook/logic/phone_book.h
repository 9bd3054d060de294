#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

// One contact as a fixed 123-byte record: three length-prefixed
// Windows-1251 strings.
struct TPhoneEntry {
    static constexpr std::size_t kNameCapacity = 60;
    static constexpr std::size_t kEmailCapacity = 30;
    static constexpr std::size_t kTelCapacity = 30;
    static constexpr std::size_t kSize = 123;

    std::string Name;
    std::string Email;
    std::string Tel;

    bool empty() const { return Name.empty() && Email.empty() && Tel.empty(); }
    bool operator==(const TPhoneEntry&) const = default;
};

// The phone book: entries 1 to Count - 1 are contacts, entry Count is the
// blank slot that receives the next one.
class TPhoneBook {
public:
    static constexpr int kMaxEntries = 100;

    // Reads the book from file, which must be open for reading and writing.
    // Records beyond the hundredth are ignored, a length byte beyond its
    // field's capacity is cut to it, and a blank slot is added when the last
    // record holds a contact.
    bool Load(const std::filesystem::path& file, std::string* error = nullptr);

    const TPhoneEntry& entry(int k) const { return Records[static_cast<std::size_t>(k - 1)]; }

    std::array<TPhoneEntry, kMaxEntries> Records;
    bool Modified = false;
    int Count = 1;
};

namespace phone_record {
TPhoneEntry decode(std::string_view record);
std::string encode(const TPhoneEntry& entry);
}  // namespace phone_record
