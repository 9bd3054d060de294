#include "gates/logic/typed_number.h"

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

}  // namespace gates
