/*
 * Splits the number box into distinct recipients and words what the user should hear about them: a
 * refusal, a question before a large send, a notice of repeats. Numbers are compared as text after
 * trimming, so two spellings of one number count as two recipients. Callers must look at refusal
 * before using numbers, which may be filled even then.
 */
#include "gates/logic/recipients.h"

#include <algorithm>

#include "common/composed.h"
#include "common/cp1251.h"
#include "common/trimmed.h"
#include "gates/logic/gate.h"

namespace gates {

Recipients recipientsOf(std::string_view box) {
    Recipients found;
    // The text is kept untrimmed here, and an empty box gives one empty number with no refusal.
    if (box.find_first_of(kRecipientSeparators) == std::string_view::npos) {
        found.numbers.emplace_back(box);
        return found;
    }
    std::vector<std::string_view> items;
    for (std::size_t start = 0;;) {
        const std::size_t end = box.find_first_of(kRecipientSeparators, start);
        items.push_back(
            trimmed(box.substr(start, end == std::string_view::npos ? box.npos : end - start)));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    // A separator after the last number, as a pasted list often ends, is no item.
    if (items.size() > 1 && items.back().empty()) {
        items.pop_back();
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].empty()) {
            found.refusal = composed::fill(composed::kEmptyRecipient, {std::to_string(i + 1)});
            return found;
        }
        const auto same = [&](const std::string& n) { return n == items[i]; };
        if (std::any_of(found.numbers.begin(), found.numbers.end(), same)) {
            // The third "5" in "5,5,5" adds nothing more to repeated.
            if (std::none_of(found.repeated.begin(), found.repeated.end(), same)) {
                found.repeated.emplace_back(items[i]);
            }
        } else {
            found.numbers.emplace_back(items[i]);
        }
    }
    // Repeats are already gone: 1200 typed numbers with 300 repeats among them make 900 and pass.
    if (found.numbers.size() > static_cast<std::size_t>(kMostRecipients)) {
        found.refusal =
            composed::fill(composed::kTooManyRecipients,
                           {std::to_string(found.numbers.size()), std::to_string(kMostRecipients)});
    }
    return found;
}

std::optional<std::string> largeSendQuestion(std::size_t recipients, long long sms) {
    constexpr std::size_t kMostRecipientsUnasked = 50;
    if (recipients <= kMostRecipientsUnasked && sms <= kMostSmsUnasked) {
        return std::nullopt;
    }
    return composed::fill(composed::kLargeSend, {std::to_string(recipients), std::to_string(sms)});
}

std::string repeatedNotice(const std::vector<std::string>& repeated) {
    if (repeated.empty()) {
        return {};
    }
    std::string list;
    for (const auto& number : repeated) {
        list += (list.empty() ? "" : ", ") + cp1251::toUtf8(number);
    }
    return composed::fill(composed::kRepeatedRecipients, {list});
}

Plural russianPlural(long long n) {
    // The teens are tested first, as they break the rule of the last digit: 21 is One and 22 is
    // Few, but 11 and 112 are Many.
    const long long tens = n % 100;
    const long long ones = n % 10;
    if (tens >= 11 && tens <= 14) {
        return Plural::Many;
    }
    if (ones == 1) {
        return Plural::One;
    }
    return ones >= 2 && ones <= 4 ? Plural::Few : Plural::Many;
}

}  // namespace gates
