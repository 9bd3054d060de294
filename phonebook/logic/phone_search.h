#pragma once

#include <optional>
#include <string_view>

#include "phonebook/logic/phone_book.h"

enum class SearchField { Name, Email };

namespace phone_search {

// The text searched for is cut to this many characters.
constexpr std::size_t kMaxText = 255;

// The first entry after row `selected` up to Count, then from row 1 up to
// `selected`, whose field holds text as a run of bytes (letter case counts).
// An empty text matches nothing.
std::optional<int> nextMatch(const TPhoneBook& book, std::string_view text, SearchField field,
                             int selected);

}  // namespace phone_search
