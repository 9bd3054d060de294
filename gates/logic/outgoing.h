#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What the user composed, taken once when Send is pressed. Texts are UTF-8,
// each gate turning them into what its protocol carries; the text's line
// breaks are CR LF.
namespace gates {

struct Outgoing {
    std::string number;          // as typed
    std::string operatorDomain;  // the chosen operator's gateway domain; empty for none
    std::string subject;
    std::string text;
    bool cyrillic = false;  // "Отправлять кирилицу?" answered "Да"
};

// The same in Windows-1251, a character outside the code page as "?".
Outgoing inCp1251(const Outgoing& outgoing);

// The characters of a UTF-8 text that Windows-1251 lacks.
std::size_t outsideCp1251(std::string_view utf8);

// The operator list's value as an address part: blanks and control
// characters around it dropped.
std::string operatorDomainOf(std::string_view value);

}  // namespace gates
