/*
 * Replaces group names among the recipients with the groups' members and passes other entries
 * through untouched. Expansion works in Windows-1251 and Listed holds UTF-8, so texts are
 * converted on the way in and out.
 */
#include "cli/logic/group_arguments.h"

#include <algorithm>

#include "common/cp1251.h"
#include "gates/logic/recipients.h"
#include "phonebook/logic/group_recipients.h"

namespace cli {

bool namesGroup(const Listed& given) {
    return given.number.find(group_recipients::kMark) != std::string::npos;
}

std::optional<std::vector<Listed>> withGroups(const std::vector<Listed>& given,
                                              const ContactGroups& groups, std::string& error) {
    std::vector<Listed> out;
    for (const Listed& one : given) {
        if (!namesGroup(one)) {
            out.push_back(one);
            continue;
        }
        const group_recipients::Expanded expanded =
            group_recipients::expand(cp1251::fromUtf8(one.number), groups);
        if (expanded.refusal) {
            error = *expanded.refusal;
            return std::nullopt;
        }
        // expand gives back one text that may hold several numbers; it is split here so that each
        // gets a Listed entry of its own.
        const gates::Recipients items = gates::recipientsOf(expanded.box);
        if (items.refusal) {
            // Left whole, for the check of all recipients to name the empty item.
            out.push_back({cp1251::toUtf8(expanded.box), one.name});
            continue;
        }
        // A member goes by its own name; a number beside the groups by the one given.
        for (const std::string& number : items.numbers) {
            // tel is compared as written, both sides in Windows-1251; with two members on one
            // number the first one's name is taken.
            auto member = std::find_if(expanded.members.begin(), expanded.members.end(),
                                       [&](const GroupMember& m) { return m.tel == number; });
            out.push_back({cp1251::toUtf8(number), member != expanded.members.end()
                                                       ? cp1251::toUtf8(member->name)
                                                       : one.name});
        }
    }
    return out;
}

}  // namespace cli
