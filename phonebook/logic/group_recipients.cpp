/*
 * Turns a recipients box that may name contact groups into plain numbers. One pass over the items
 * between commas and semicolons copies ordinary items and swaps a group for its members' numbers,
 * gathering those members alongside. The first group that cannot be used ends the pass with a
 * refusal, and box is then left empty.
 */
#include "phonebook/logic/group_recipients.h"

#include "common/composed.h"
#include "common/cp1251.h"
#include "common/trimmed.h"

namespace group_recipients {

Expanded expand(std::string_view box, const ContactGroups& groups) {
    constexpr std::string_view kSeparators = ",;";
    Expanded out;
    bool named = false;
    std::string joined;
    // index counts items from 1, empty ones too, so in "a,,@" the nameless group is reported as
    // item 3.
    for (std::size_t start = 0, index = 1;; ++index) {
        const std::size_t end = box.find_first_of(kSeparators, start);
        const std::string_view item =
            trimmed(box.substr(start, end == std::string_view::npos ? box.npos : end - start));
        std::string replaced(item);
        if (!item.empty() && item.front() == kMark) {
            named = true;
            // Typed as the group's own name is cleaned: "Родители  5А" finds "Родители 5А".
            const std::string name = ContactGroups::cleanName(item.substr(1));
            if (name.empty()) {
                out.refusal = composed::fill(composed::kNoGroupName, {std::to_string(index)});
                return out;
            }
            const ContactGroup* group = groups.find(name);
            if (!group) {
                out.refusal = composed::fill(composed::kUnknownGroup, {cp1251::toUtf8(name)});
                return out;
            }
            replaced.clear();
            for (const GroupMember& member : group->members) {
                if (!trimmed(member.tel).empty()) {
                    replaced += (replaced.empty() ? "" : ", ") + member.tel;
                    out.members.push_back(member);
                }
            }
            if (replaced.empty()) {
                out.refusal =
                    composed::fill(composed::kGroupWithoutNumbers, {cp1251::toUtf8(group->name)});
                return out;
            }
        }
        // Tests index rather than joined, so that an empty first item still gets the separator
        // after it.
        joined += (index == 1 ? "" : ", ") + replaced;
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    out.box = named ? joined : std::string(box);
    return out;
}

}  // namespace group_recipients
