#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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
    static constexpr int kMaxContacts = kMaxEntries - 1;

    // Reads the book from file, which must be open for reading and writing;
    // a failure fills error. A length byte beyond its field's capacity is
    // cut to it, a torn last record keeps what it holds, and a blank slot is
    // added when the last record holds a contact. Contacts beyond the 99th
    // stay out of the book: notice then tells the user so, and the first
    // Save keeps the original file beside as a copy.
    bool Load(const std::filesystem::path& file, std::string* error = nullptr,
              std::string* notice = nullptr);
    // Replaces the file atomically with entries 1 to Count; on failure the
    // old file stays and error says why. Modified stays as it was.
    bool Save(std::string* error = nullptr);

    // Each adds nothing on a full book and returns false.
    bool AddEntry(std::string_view name, std::string_view email, std::string_view tel);
    // For contacts 1 to Count - 1 only; any other k changes nothing.
    void ChangeEntry(int k, std::string_view name, std::string_view email, std::string_view tel);
    void DeleteEntry(int k);

    bool full() const { return Count == kMaxEntries; }
    // The name of the first contact with the number, or empty. Numbers match
    // on their digits alone, so that "+38 (050) 123" finds "+38050123".
    std::string nameOf(std::string_view tel) const;
    // The numbers of the entries ks that are contacts, in the book's order;
    // a contact with no number, or only blanks, gives none.
    std::vector<std::string> numbersOf(std::vector<int> ks) const;
    const TPhoneEntry& entry(int k) const { return Records[static_cast<std::size_t>(k - 1)]; }
    // The file the book was loaded from, or empty.
    const std::filesystem::path& file() const { return file_; }

    std::array<TPhoneEntry, kMaxEntries> Records;
    bool Modified = false;
    int Count = 1;

private:
    bool isContact(int k) const { return k >= 1 && k < Count; }
    bool keepOriginal(std::string* error);

    std::filesystem::path file_;
    // The file as loaded, while it holds contacts the book could not.
    std::string original_;
    std::filesystem::path keptCopy_;
};

namespace phone_record {
// A record shorter than 123 bytes (a torn last one) reads as what it holds.
TPhoneEntry decode(std::string_view record);
std::string encode(const TPhoneEntry& entry);
// The entry with each value cut to its field's capacity.
TPhoneEntry fit(std::string_view name, std::string_view email, std::string_view tel);
// The digits of a number alone, by which numbers are the same.
std::string digitsOf(std::string_view tel);
}  // namespace phone_record
