#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "phonebook/logic/contact_groups.h"

// The groups of contacts in a JSON file of their own beside the phone book,
// in UTF-8:
//   {"version": 1, "groups": [{"name": "Родители 5А",
//     "members": [{"name": "Ольга", "tel": "+380501234567"}]}]}
namespace groups_file {

inline constexpr char kFileName[] = "groups.json";

std::string text(const ContactGroups& groups);
// Nothing, with error saying why, for a text that is not such a file.
std::optional<ContactGroups> parse(std::string_view text, std::string* error = nullptr);

// The file of one run. A file that cannot be read or parsed gives no groups
// and a notice; it stays as it is until the groups are first written, which
// moves it aside first (groups.json.bad), so that nothing it holds is lost.
class Store {
public:
    explicit Store(std::filesystem::path file) : file_(std::move(file)) {}

    // A missing file is no group.
    ContactGroups load(std::string* notice = nullptr);
    // Replaces the file atomically; on failure the old file stays and error says why.
    bool save(const ContactGroups& groups, std::string* error = nullptr);

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    bool setAside_ = false;
};

}  // namespace groups_file
