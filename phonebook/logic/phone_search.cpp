/*
 * Looks for text in the names or e-mails of a book, going round once from the row after the
 * selected one.
 */
#include "phonebook/logic/phone_search.h"

namespace phone_search {

std::optional<int> nextMatch(const TPhoneBook& book, std::string_view text, SearchField field,
                             int selected) {
    text = text.substr(0, kMaxText);
    if (text.empty()) {
        return std::nullopt;
    }
    auto holds = [&](int k) {
        const TPhoneEntry& entry = book.entry(k);
        const std::string& value = field == SearchField::Name ? entry.Name : entry.Email;
        return value.find(text) != std::string::npos;
    };
    for (int k = selected + 1; k <= book.Count; ++k) {
        if (holds(k)) {
            return k;
        }
    }
    // The selected row comes last, so a sole match is found again; the bound on Count covers a
    // selection beyond the book.
    for (int k = 1; k <= selected && k <= book.Count; ++k) {
        if (holds(k)) {
            return k;
        }
    }
    return std::nullopt;
}

}  // namespace phone_search
