#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The numbers of one send as the number box holds them: several separated by
// "," or ";", blanks around them ignored. A box without a separator is one
// number, as typed.
namespace gates {

// More recipients than this in one send are refused: a pasted file by mistake.
inline constexpr int kMostRecipients = 1000;

inline constexpr char kRecipientSeparators[] = ",;";

struct Recipients {
    std::vector<std::string> numbers;   // in the order typed, each once
    std::vector<std::string> repeated;  // those typed more than once, each once
    // Why the box cannot be sent from (UTF-8), or nothing.
    std::optional<std::string> refusal;
};

Recipients recipientsOf(std::string_view box);

// The question before a send to more than 50 recipients or of more than
// kMostSmsUnasked SMS in all (UTF-8), naming both; nothing for a smaller one.
std::optional<std::string> largeSendQuestion(std::size_t recipients, long long smsInAll);

// The message telling of numbers typed more than once (UTF-8), empty for none.
std::string repeatedNotice(const std::vector<std::string>& repeated);

// Russian plural classes: 1 получатель, 2 получателя, 5 получателей.
enum class Plural { One, Few, Many };
Plural russianPlural(long long n);

}  // namespace gates
