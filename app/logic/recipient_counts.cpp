/*
 * Counts a composed message for its recipients through the gate. One count is multiplied when all
 * share the same text; with a name placeholder each recipient's text is counted separately and the
 * messages are summed.
 */
#include "app/logic/recipient_counts.h"

#include "gates/logic/name_in_text.h"

RecipientCounts recipientCounts(const gates::Gate& gate, gates::Outgoing composed,
                                const std::vector<std::string>& numbers,
                                const std::function<std::string(const std::string&)>& nameOf,
                                const std::function<std::string()>& standIn) {
    composed.number = numbers.empty() ? std::string() : numbers.front();
    if (!gates::hasNamePlaceholder(composed.text) || numbers.empty()) {
        const gates::Counts counts = gate.count(composed);
        // Three numbers at 2 messages each give 6; without numbers the total is 0, yet the text's
        // own counts are still shown.
        return {counts, counts.messages * static_cast<long long>(numbers.size())};
    }
    const gates::NamedTexts named = gates::namedTexts(composed.text, numbers, nameOf, standIn());
    RecipientCounts result;
    for (std::size_t i = 0; i < named.texts.size(); ++i) {
        gates::Outgoing one = composed;
        one.number = numbers[i];
        one.text = named.texts[i];
        const gates::Counts each = gate.count(one);
        // The first text is taken even at zero characters; on a tie the earlier one stays.
        if (each.characters > result.shown.characters || i == 0) {
            result.shown = each;
        }
        result.messages += each.messages;
    }
    return result;
}
