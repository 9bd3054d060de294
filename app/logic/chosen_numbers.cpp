/*
 * Rebuilds the number box by passing its own pieces, when they are kept, and then the chosen
 * numbers through one filter that trims, drops empties and skips repeats. The first spelling of a
 * number wins.
 */
#include "app/logic/chosen_numbers.h"

#include <algorithm>

#include "common/trimmed.h"
#include "gates/logic/recipients.h"
#include "phonebook/logic/phone_book.h"

namespace {

// A number without digits is the same only as itself.
bool sameNumber(std::string_view a, std::string_view b) {
    const std::string digitsA = phone_record::digitsOf(a);
    return digitsA.empty() ? a == b : digitsA == phone_record::digitsOf(b);
}

}  // namespace

std::string boxWithChosen(std::string_view box, const std::vector<std::string>& chosen,
                          bool adding) {
    std::vector<std::string_view> numbers;
    auto add = [&numbers](std::string_view number) {
        number = trimmed(number);
        if (!number.empty() &&
            std::none_of(numbers.begin(), numbers.end(),
                         [&](std::string_view kept) { return sameNumber(kept, number); })) {
            numbers.push_back(number);
        }
    };
    if (adding) {
        // When no separator is left, npos is cut to box.size(), so the last piece is still taken
        // and start, now one past the size, ends the loop. An empty box gives one empty piece,
        // which add drops.
        for (std::size_t start = 0; start <= box.size();) {
            const std::size_t end =
                std::min(box.find_first_of(gates::kRecipientSeparators, start), box.size());
            add(box.substr(start, end - start));
            start = end + 1;
        }
    }
    for (const std::string& number : chosen) {
        add(number);
    }
    std::string out;
    for (std::string_view number : numbers) {
        out.append(out.empty() ? "" : ", ").append(number);
    }
    return out;
}
