#include "gates/logic/typed_number.h"

#include "common/tr_mark.h"

namespace gates {

std::string numberOf(std::string_view typed) {
    std::string number;
    for (char c : typed) {
        if (std::string_view(" \t-.()").find(c) == std::string_view::npos) {
            number += c;
        }
    }
    return number;
}

namespace {

// A number with more digits than this after "+" is no number (E.164).
constexpr std::size_t kMostInternationalDigits = 15;

}  // namespace

std::optional<std::string> phoneNumberRefusal(std::string_view typed) {
    const std::string number = numberOf(typed);
    const bool international = number.starts_with('+');
    const std::string_view digits = std::string_view(number).substr(international ? 1 : 0);
    if (number.find_first_of("0123456789") == std::string_view::npos) {
        return PARLINO_TR_NOOP("Messages", "Номер телефона не содержит ни одной цифры");
    }
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return PARLINO_TR_NOOP("Messages",
                               "Номер телефона может содержать только цифры, «+» в начале, "
                               "пробелы, дефисы, точки и скобки");
    }
    if (international && digits.size() > kMostInternationalDigits) {
        return PARLINO_TR_NOOP("Messages",
                               "В международном номере после «+» может быть не больше 15 цифр");
    }
    return std::nullopt;
}

}  // namespace gates
