/*
 * Parses a delimited table into ReadContacts, whichever columns it has and in whatever order. read
 * settles the encoding and the separator, then Records cuts the text into rows while counting
 * lines. The first row that is not blank serves as the header, unless it holds a phone number;
 * headerByContent then makes up a header, so both cases go through the same Table. Table maps each
 * column to its place in kColumns and picks the best filled field of each role for every row.
 * needsFormulaGuard is shared with the writer, so that reading takes off just the quotes that
 * writing puts on.
 */
#include "phonebook/logic/csv_reader.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/cp1251.h"
#include "common/trimmed.h"
#include "common/utf8.h"

namespace csv {
namespace {

enum class Role { Name, NameOrGiven, Given, Middle, Family, Org, Tel, Email, Groups };

// The position in kColumns is the column's rank, so moving a row of that table changes which field
// wins.
struct Column {
    const char* header;
    Role role;
};

// Earlier columns win over later ones of the same role.
constexpr Column kColumns[] = {
    {"Name", Role::Name},
    {"Display Name", Role::Name},
    {"Full Name", Role::Name},
    {"ФИО", Role::Name},
    {"Полное имя", Role::Name},
    // "Имя" is the whole name, unless a family name stands beside it.
    {"Имя", Role::NameOrGiven},
    {"Given Name", Role::Given},
    {"First Name", Role::Given},
    {"Additional Name", Role::Middle},
    {"Middle Name", Role::Middle},
    {"Отчество", Role::Middle},
    {"Family Name", Role::Family},
    {"Last Name", Role::Family},
    {"Фамилия", Role::Family},
    {"Organization 1 - Name", Role::Org},
    {"Organization Name", Role::Org},
    {"Company", Role::Org},
    {"Организация", Role::Org},
    {"Компания", Role::Org},
    {"Mobile Phone", Role::Tel},
    {"Mobile Number", Role::Tel},
    {"Мобильный телефон", Role::Tel},
    {"Phone 1 - Value", Role::Tel},
    {"Phone", Role::Tel},
    {"Telephone", Role::Tel},
    {"Tel", Role::Tel},
    {"Mobile", Role::Tel},
    {"Телефон", Role::Tel},
    {"Номер телефона", Role::Tel},
    {"Номер", Role::Tel},
    {"Primary Phone", Role::Tel},
    {"Home Phone", Role::Tel},
    {"Work Phone", Role::Tel},
    {"Business Phone", Role::Tel},
    {"Phone 2 - Value", Role::Tel},
    {"Phone 3 - Value", Role::Tel},
    {"E-mail 1 - Value", Role::Email},
    {"E-mail Address", Role::Email},
    {"Primary Email", Role::Email},
    {"Email", Role::Email},
    {"E-mail", Role::Email},
    {"Email Address", Role::Email},
    {"Mail", Role::Email},
    {"Электронная почта", Role::Email},
    {"Эл. почта", Role::Email},
    {"Адрес электронной почты", Role::Email},
    {"Адрес эл. почты", Role::Email},
    {"Почта", Role::Email},
    {"E-mail 2 - Value", Role::Email},
    {"Secondary Email", Role::Email},
    {"E-mail 2 Address", Role::Email},
    // Google's, its values apart by " ::: ".
    {"Group Membership", Role::Groups},
    {"Labels", Role::Groups},
};

// Google's own groups, which every contact of its account is in or may be.
bool isGoogleSystemGroup(std::string_view group) {
    return group == "* myContacts" || group == "* starred";
}

// Splits at the bare colons and trims each part, so the blanks around them are optional. "*
// myContacts ::: Work" gives just "Work", and an empty text gives no groups.
std::vector<std::string> googleGroups(std::string_view text) {
    constexpr std::string_view kApart = ":::";
    std::vector<std::string> groups;
    for (;;) {
        const std::size_t at = text.find(kApart);
        const std::string_view group = trimmed(text.substr(0, at));
        if (!group.empty() && !isGoogleSystemGroup(group)) {
            groups.emplace_back(group);
        }
        if (at == std::string_view::npos) {
            return groups;
        }
        text.remove_prefix(at + kApart.size());
    }
}
// One past the last rank: it is the loop bound in columnOf, the mark of an unknown header, and a
// rank worse than any real one in Table::value.
constexpr std::size_t kNoColumn = std::size(kColumns);

struct Record {
    std::vector<std::string> fields;
    int line = 0;
    bool closed = true;  // false when a quoted field runs to the end of the text
};

// Walks the text once and hands out a row per call to next. It keeps only a view, so the text must
// outlive it.
class Records {
public:
    Records(std::string_view text, char separator) : text_(text), separator_(separator) {}

    // An empty line comes back as a record with one empty field, which read drops. A line break at
    // the very end of the text starts no further record.
    std::optional<Record> next() {
        if (at_ >= text_.size()) {
            return std::nullopt;
        }
        Record record;
        record.line = line_;
        record.fields.emplace_back();
        bool quoted = false;
        bool opening = true;  // blanks alone so far: a quote here opens the field
        while (at_ < text_.size()) {
            char c = text_[at_++];
            if (quoted) {
                // at_ is already past c, so text_[at_] is the following character: a doubled quote
                // stands for one quote and keeps the field open.
                if (c == '"' && at_ < text_.size() && text_[at_] == '"') {
                    record.fields.back() += '"';
                    ++at_;
                } else if (c == '"') {
                    quoted = false;
                } else {
                    // A break inside quotes belongs to the field but still counts as a line, so
                    // later records keep their true line numbers. CR LF is stored as CR alone.
                    countBreak(c);
                    record.fields.back() += c;
                }
            } else if (c == '"' && opening) {
                // Drops the blanks before the opening quote. Once other text has begun, a quote is
                // an ordinary character, as in 5" pipe.
                record.fields.back().clear();
                quoted = true;
                opening = false;
            } else if (c == separator_) {
                record.fields.emplace_back();
                opening = true;
            } else if (c == '\r' || c == '\n') {
                countBreak(c);
                return record;
            } else {
                record.fields.back() += c;
                opening = opening && (c == ' ' || c == '\t');
            }
        }
        // The last row needs no line break after it; it is unclosed only when the text ends inside
        // quotes.
        record.closed = !quoted;
        return record;
    }

private:
    // CR LF is one line break.
    void countBreak(char c) {
        // A CR before LF fails this test and goes to the other branch, which steps over the LF;
        // otherwise the pair would count twice and leave an empty record behind.
        if (c == '\n' || (c == '\r' && (at_ >= text_.size() || text_[at_] != '\n'))) {
            ++line_;
        } else if (c == '\r') {
            ++at_;
            ++line_;
        }
    }

    std::string_view text_;
    char separator_;
    std::size_t at_ = 0;
    int line_ = 1;
};

// The separator the first row uses most, outside quotes: a tab (spreadsheets'
// "Unicode text"), a semicolon or a comma.
char separatorOf(std::string_view text) {
    std::size_t commas = 0;
    std::size_t semicolons = 0;
    std::size_t tabs = 0;
    bool quoted = false;
    for (char c : text) {
        // A doubled quote flips the flag twice and so changes nothing.
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == '\r' || c == '\n')) {
            break;
        } else if (!quoted) {
            commas += c == ',';
            semicolons += c == ';';
            tabs += c == '\t';
        }
    }
    // A tab must outnumber both others, and a tie between semicolon and comma goes to the comma,
    // as does a row with no separator. Two semicolons and one comma give the semicolon.
    if (tabs > std::max(commas, semicolons)) {
        return '\t';
    }
    return semicolons > commas ? ';' : ',';
}

// Gives the header's rank, or kNoColumn. The known names are converted once, at the first call,
// and kept in the order of kColumns so that both share an index; comparing in Windows-1251 lets
// cp1251 ignore the case of Cyrillic letters too.
std::size_t columnOf(std::string_view header) {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> win;
        for (const Column& column : kColumns) {
            win.push_back(cp1251::fromUtf8(column.header));
        }
        return win;
    }();
    std::string win = cp1251::fromUtf8(trimmed(header));
    for (std::size_t i = 0; i < kNoColumn; ++i) {
        if (cp1251::equalIgnoringCase(win, names[i])) {
            return i;
        }
    }
    return kNoColumn;
}

bool blank(std::string_view text) {
    return trimmed(text).empty();
}

// Google keeps several numbers or addresses in one cell, split by " ::: ".
std::string firstOfSeveral(std::string_view text) {
    return std::string(text.substr(0, text.find(" ::: ")));
}

// Line breaks and tabs as blanks, before a cell is split: the import makes
// them blanks anyway, which must not make a split of their own later.
std::string oneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    return text;
}

// Only a quote that guards something is taken off: '=1 becomes =1, while 'abc keeps its quote.
std::string withoutFormulaGuard(std::string_view text) {
    bool guarded = !text.empty() && text[0] == '\'' && needsFormulaGuard(text.substr(1));
    return std::string(guarded ? text.substr(1) : text);
}

// A number as a cell holds it: digits and the signs written between them, at least five digits.
bool looksLikeNumber(std::string_view cell) {
    cell = trimmed(cell);
    std::size_t digits =
        std::count_if(cell.begin(), cell.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits >= 5 && cell.find_first_not_of("0123456789+-(). ") == std::string_view::npos;
}

// A loose test, enough to tell columns apart: "a@b" passes, "@home" and "me@" do not.
bool looksLikeEmail(std::string_view cell) {
    cell = trimmed(cell);
    std::size_t at = cell.find('@');
    return at != std::string_view::npos && at > 0 && at + 1 < cell.size() &&
           cell.find(' ') == std::string_view::npos;
}

// Google's number labels that mean a mobile, after its "* " of the primary one.
bool isMobileLabel(std::string_view label) {
    label = trimmed(label);
    if (label.substr(0, 2) == "* ") {
        label = trimmed(label.substr(2));
    }
    static const std::vector<std::string> mobile = [] {
        std::vector<std::string> win;
        for (const char* name : {"Mobile", "Cell", "Мобильный", "Мобільний"}) {
            win.push_back(cp1251::fromUtf8(name));
        }
        return win;
    }();
    const std::string win = cp1251::fromUtf8(label);
    return std::any_of(mobile.begin(), mobile.end(), [&](const std::string& name) {
        return cp1251::equalIgnoringCase(win, name);
    });
}

// Google's "Phone 3 - Value" and the "Phone 3 - Type" (or "- Label") beside it: the number
// 3 and which of the two; 0 for any other header.
struct GooglePhone {
    int number = 0;
    bool label = false;
};

GooglePhone googlePhoneOf(std::string_view header) {
    header = trimmed(header);
    constexpr std::string_view kPhone = "Phone ";
    if (!cp1251::startsWithIgnoringCase(header, kPhone)) {
        return {};
    }
    header.remove_prefix(kPhone.size());
    std::size_t digits = header.find_first_not_of("0123456789");
    // The index equals the count of digits. None, nothing after them, or more than three is no
    // such header; the limit also keeps stoi within range. "Phone 12 - Type" gives 12 and true.
    if (digits == 0 || digits == std::string_view::npos || digits > 3) {
        return {};
    }
    const int number = std::stoi(std::string(header.substr(0, digits)));
    const std::string_view part = header.substr(digits);
    if (cp1251::equalIgnoringCase(part, " - Value")) {
        return {number, false};
    }
    if (cp1251::equalIgnoringCase(part, " - Type") || cp1251::equalIgnoringCase(part, " - Label")) {
        return {number, true};
    }
    return {};
}

// The header a table without one would have had: the column that holds numbers most often is
// the phone, the one with addresses the e-mail, the first other one that holds text the name.
std::vector<std::string> headerByContent(const std::vector<Record>& rows) {
    std::size_t width = 0;
    // Rows may differ in length; the widest sets the number of columns.
    for (const Record& row : rows) {
        width = std::max(width, row.fields.size());
    }
    std::vector<std::size_t> numbers(width), emails(width), texts(width);
    for (const Record& row : rows) {
        for (std::size_t i = 0; i < row.fields.size(); ++i) {
            const std::string& cell = row.fields[i];
            numbers[i] += looksLikeNumber(cell);
            emails[i] += looksLikeEmail(cell);
            // An address needs "@", which a number cannot contain, so each cell that is not blank
            // counts in exactly one of the three lists.
            texts[i] += !blank(cell) && !looksLikeNumber(cell) && !looksLikeEmail(cell);
        }
    }
    std::vector<std::string> header(width);
    // Gives the column with the highest count that has no header yet, the leftmost on a tie, or
    // width when there is none: counts of 0, 3, 3 give column 1.
    auto most = [&](const std::vector<std::size_t>& counts) {
        std::size_t best = width;
        for (std::size_t i = 0; i < width; ++i) {
            if (counts[i] > 0 && header[i].empty() && (best == width || counts[i] > counts[best])) {
                best = i;
            }
        }
        return best;
    };
    // The phone chooses first and its column is then closed to the e-mail and the name. The names
    // set here must be found in kColumns, since Table looks them up like real headers.
    if (std::size_t tel = most(numbers); tel < width) {
        header[tel] = "Phone";
    }
    if (std::size_t email = most(emails); email < width) {
        header[email] = "Email";
    }
    for (std::size_t i = 0; i < width; ++i) {
        if (header[i].empty() && texts[i] > 0) {
            header[i] = "Name";
            break;
        }
    }
    return header;
}

// Made once from the header, then asked for one contact per row. columns_ holds the rank of each
// field by its position in the row.
class Table {
public:
    explicit Table(const std::vector<std::string>& header) {
        for (std::size_t i = 0; i < header.size(); ++i) {
            columns_.push_back(columnOf(header[i]));
            // Such a column is noted here besides its rank in columns_, so its number can still be
            // found by rank when no label says mobile.
            if (GooglePhone phone = googlePhoneOf(header[i]); phone.number > 0) {
                auto& pair = googlePhones_[phone.number];
                (phone.label ? pair.label : pair.value) = i;
            }
        }
        // Beside a family name "Имя" holds only the given name; alone it is the whole name. This
        // must be settled before roleOf is used.
        bool family = std::any_of(columns_.begin(), columns_.end(), [](std::size_t c) {
            return c != kNoColumn && kColumns[c].role == Role::Family;
        });
        nameOrGiven_ = family ? Role::Given : Role::Name;
    }

    // The name comes from a whole-name column, else from the parts joined as given, middle,
    // family, else from the organization. The number labelled as a mobile goes before the ranked
    // ones.
    ReadContact contact(const Record& record) const {
        ReadContact contact;
        contact.line = record.line;
        contact.name = value(record, Role::Name);
        if (blank(contact.name)) {
            contact.name.clear();
            for (Role part : {Role::Given, Role::Middle, Role::Family}) {
                std::string text(trimmed(value(record, part)));
                if (!text.empty()) {
                    contact.name += (contact.name.empty() ? "" : " ") + text;
                }
            }
        }
        if (contact.name.empty()) {
            contact.name = value(record, Role::Org);
        }
        contact.tel = firstOfSeveral(mobile(record).value_or(value(record, Role::Tel)));
        contact.email = firstOfSeveral(value(record, Role::Email));
        contact.groups = googleGroups(value(record, Role::Groups));
        return contact;
    }

private:
    Role roleOf(std::size_t column) const {
        Role role = kColumns[column].role;
        return role == Role::NameOrGiven ? nameOrGiven_ : role;
    }

    // The first field of the role that holds anything, by the columns' rank.
    std::string value(const Record& record, Role role) const {
        // Starting from kNoColumn makes unknown columns fail c < best before roleOf could index
        // past kColumns. Blank fields are passed over: with "Mobile Phone" empty, "Work Phone" is
        // used. Rows shorter than the header simply end the loop.
        std::size_t best = kNoColumn;
        std::string found;
        for (std::size_t i = 0; i < columns_.size() && i < record.fields.size(); ++i) {
            std::size_t c = columns_[i];
            if (c < best && roleOf(c) == role && !blank(record.fields[i])) {
                best = c;
                // Trimming comes before the guard is taken off, as the guard is looked for only at
                // the first character.
                found = withoutFormulaGuard(trimmed(oneLine(record.fields[i])));
            }
        }
        return found;
    }

    // The first of Google's numbers labelled as a mobile.
    std::optional<std::string> mobile(const Record& record) const {
        // The map goes by Google's number, not by the order of columns, so "Phone 1" is tried
        // before "Phone 2". A value or label column the header lacks keeps its maximum index and
        // fails the size test.
        for (const auto& [number, pair] : googlePhones_) {
            if (pair.value < record.fields.size() && pair.label < record.fields.size() &&
                isMobileLabel(record.fields[pair.label]) && !blank(record.fields[pair.value])) {
                return withoutFormulaGuard(trimmed(oneLine(record.fields[pair.value])));
            }
        }
        return std::nullopt;
    }

    struct ValueAndLabel {
        std::size_t value = std::numeric_limits<std::size_t>::max();
        std::size_t label = std::numeric_limits<std::size_t>::max();
    };

    std::vector<std::size_t> columns_;
    Role nameOrGiven_;
    std::map<int, ValueAndLabel> googlePhones_;  // by their number
};

}  // namespace

bool needsFormulaGuard(std::string_view text) {
    // Leading quotes are looked past so that a text which itself begins '=x gets one more quote;
    // reading takes off that one and gives the text back unchanged. Quotes alone need no guard.
    text.remove_prefix(std::min(text.find_first_not_of('\''), text.size()));
    if (text.empty()) {
        return false;
    }
    char first = text[0];
    if (first == '=' || first == '@' || first == '\t' || first == '\r') {
        return true;
    }
    // A phone number may start with a plus: only other texts are guarded.
    bool number = text.find_first_not_of("0123456789+-() .") == std::string_view::npos;
    // "+7 (900)" stays as it is, while "+abc" is guarded.
    return (first == '+' || first == '-') && !number;
}

ReadContacts read(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
    }
    // A single invalid sequence makes the whole input count as Windows-1251. The string has to
    // live as long as records, which views it.
    std::string text = utf8::isValid(bytes) ? std::string(bytes) : cp1251::toUtf8(bytes);
    Records records(text, separatorOf(text));
    ReadContacts read;
    std::vector<Record> rows;
    while (std::optional<Record> record = records.next()) {
        bool empty = std::all_of(record->fields.begin(), record->fields.end(),
                                 [](const std::string& f) { return blank(f); });
        // An unclosed quote has swallowed the rest of the text, so this is the last record; its
        // line is reported instead of a contact made from the jumble.
        if (!record->closed) {
            read.unreadableLines.push_back(record->line);
        } else if (!empty) {
            rows.push_back(std::move(*record));
        }
    }
    if (rows.empty()) {
        // Without rows there is no front() to look at; unreadable lines found so far are still
        // returned.
        return read;
    }
    // No header names a column by a phone number: such a first row is a contact.
    read.headerless = std::any_of(rows.front().fields.begin(), rows.front().fields.end(),
                                  [](const std::string& f) { return looksLikeNumber(f); });
    const Table table(read.headerless ? headerByContent(rows) : rows.front().fields);
    for (std::size_t i = read.headerless ? 0 : 1; i < rows.size(); ++i) {
        // A row with nothing in the known columns is passed on too; its line lets
        // contact_import::addTo report it as unreadable.
        read.contacts.push_back(table.contact(rows[i]));
    }
    return read;
}

}  // namespace csv
