/*
 * Writes the phone book as CSV that csv::read can take back. write goes through the entries row by
 * row and passes each value to field, which converts it to UTF-8 and adds guards and quotes.
 */
#include "phonebook/logic/csv_writer.h"

#include <algorithm>

#include "common/cp1251.h"
#include "phonebook/logic/csv_reader.h"

namespace csv {
namespace {

std::string field(const std::string& winText) {
    std::string text = cp1251::toUtf8(winText);
    // The guard goes in before the quoting, so it lands inside the quotes, where reading looks for
    // it.
    if (needsFormulaGuard(text)) {
        text.insert(0, 1, '\'');
    }
    if (text.find_first_of(",;\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += c;
        }
    }
    return quoted + "\"";
}

}  // namespace

std::string write(const TPhoneBook& book, const ContactGroups& groups) {
    // A book without groups keeps the three columns it always had.
    const bool grouped = std::any_of(groups.all().begin(), groups.all().end(),
                                     [](const ContactGroup& g) { return !g.members.empty(); });
    std::string out = "\xEF\xBB\xBFName,Phone 1 - Value,E-mail 1 - Value";
    out += grouped ? ",Group Membership\r\n" : "\r\n";
    // Entry 0 is not written; contacts start at 1.
    for (int k = 1; k < book.Count; ++k) {
        const TPhoneEntry& entry = book.entry(k);
        out += field(entry.Name) + "," + field(entry.Tel) + "," + field(entry.Email);
        if (grouped) {
            std::string membership;
            for (const std::string& group : groups.groupsOf(memberOf(entry))) {
                // The reader splits this cell at the same colons.
                membership += (membership.empty() ? "" : " ::: ") + group;
            }
            out += "," + field(membership);
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace csv
