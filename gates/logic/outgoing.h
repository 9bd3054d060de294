#pragma once

#include <string>
#include <string_view>

// What the user composed, taken once when Send is pressed. Texts are
// Windows-1251; the text's line breaks are CR LF.
namespace gates {

struct Outgoing {
    std::string number;          // as typed
    std::string operatorDomain;  // the chosen operator's gateway domain; empty for none
    std::string subject;
    std::string text;
    bool cyrillic = false;  // "Отправлять кирилицу?" answered "Да"
};

// The operator list's value as an address part: blanks and control
// characters around it dropped.
std::string operatorDomainOf(std::string_view value);

}  // namespace gates
