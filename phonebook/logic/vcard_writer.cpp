/*
 * Builds one UTF-8 text of vCard 4.0 cards from the phone book and its contact groups. Values are
 * converted and escaped first and the finished property line is folded last, so the octet count
 * includes the added backslashes. An empty book gives an empty text.
 */
#include "phonebook/logic/vcard_writer.h"

#include <cstdint>

#include "common/cp1251.h"

namespace vcard {
namespace {

constexpr std::size_t kLineOctets = 75;

std::string escaped(const std::string& winText) {
    std::string out;
    for (char c : cp1251::toUtf8(winText)) {
        if (c == '\\' || c == ',' || c == ';') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (static_cast<std::uint8_t>(c) < 0x20 && c != '\t') {
            out += ' ';  // a bare CR would end the line
        } else {
            out += c;
        }
    }
    return out;
}

bool continuesCharacter(char c) {
    return (static_cast<std::uint8_t>(c) & 0xC0) == 0x80;
}

// Folded lines of at most 75 octets, each fold before a whole UTF-8 character.
void appendFolded(std::string& out, std::string_view line) {
    std::size_t room = kLineOctets;
    while (line.size() > room) {
        // line[cut] is the first octet after the cut, in range because the line is longer than
        // room; stepping back keeps a two-octet letter whole.
        std::size_t cut = room;
        while (cut > 0 && continuesCharacter(line[cut])) {
            --cut;
        }
        out.append(line.substr(0, cut));
        out += "\r\n ";
        line.remove_prefix(cut);
        // The space that opens a continued line counts too, so 160 plain octets fold into 75, 74
        // and 11.
        room = kLineOctets - 1;
    }
    out.append(line);
    out += "\r\n";
}

}  // namespace

std::string write(const TPhoneBook& book, const ContactGroups& groups) {
    std::string out;
    // Entries count from 1, and slot Count is the blank one, hence left out.
    for (int k = 1; k < book.Count; ++k) {
        const TPhoneEntry& entry = book.entry(k);
        out += "BEGIN:VCARD\r\nVERSION:4.0\r\n";
        appendFolded(out, "FN:" + escaped(entry.Name));
        if (!entry.Tel.empty()) {
            appendFolded(out, "TEL;VALUE=text;TYPE=cell:" + escaped(entry.Tel));
        }
        if (!entry.Email.empty()) {
            appendFolded(out, "EMAIL:" + escaped(entry.Email));
        }
        std::string categories;
        for (const std::string& group : groups.groupsOf(memberOf(entry))) {
            // Each name is escaped by itself, which leaves the joining commas bare: a,b and c
            // become a\,b,c.
            categories += (categories.empty() ? "" : ",") + escaped(group);
        }
        if (!categories.empty()) {
            appendFolded(out, "CATEGORIES:" + categories);
        }
        out += "END:VCARD\r\n";
    }
    return out;
}

}  // namespace vcard
