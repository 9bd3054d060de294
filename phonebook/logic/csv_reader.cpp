/*
 * Reads contacts from CSV text with headers in several known wordings. Records splits the text
 * into fields and tracks line numbers, and the first record that isn't blank becomes a Table,
 * which maps field positions to entries of kColumns. Every later complete record goes through
 * Table::contact(). Text inside is UTF-8; headers are compared in Windows-1251, where case can be
 * ignored for Cyrillic as well.
 */
#include "phonebook/logic/csv_reader.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/cp1251.h"
#include "common/trimmed.h"
#include "common/utf8.h"

namespace csv {
namespace {

// NameOrGiven is settled per file: Table turns it into Name or Given once it has seen the whole
// header.
enum class Role { Name, NameOrGiven, Given, Middle, Family, Org, Tel, Email };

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
};
// One past the last rank, so an unknown column compares as worse than every known one.
constexpr std::size_t kNoColumn = std::size(kColumns);

struct Record {
    std::vector<std::string> fields;
    int line = 0;
    bool closed = true;  // false when a quoted field runs to the end of the text
};

// Keeps only a view, so the text must outlive it; read() holds both as locals, the text first.
class Records {
public:
    Records(std::string_view text, char separator) : text_(text), separator_(separator) {}

    std::optional<Record> next() {
        // A line break at the very end of the text therefore doesn't produce an extra empty
        // record.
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
                // A doubled quote inside quotes stands for one: "a ""b""" in the file gives a "b".
                if (c == '"' && at_ < text_.size() && text_[at_] == '"') {
                    record.fields.back() += '"';
                    ++at_;
                } else if (c == '"') {
                    quoted = false;
                } else {
                    // Quoted fields may span lines. For CR LF countBreak() steps over the LF, so
                    // the field gets only the CR, which oneLine() later turns into a single blank.
                    countBreak(c);
                    record.fields.back() += c;
                }
            } else if (c == '"' && opening) {
                // Drops the blanks in front of the opening quote. Once other text has begun, a
                // quote is an ordinary character.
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
        // Reached only at the end of the text; a quote still open there means the rest of the file
        // was swallowed into this field.
        record.closed = !quoted;
        return record;
    }

private:
    // CR LF is one line break.
    void countBreak(char c) {
        // A CR directly before an LF takes the second branch, which skips the LF and counts once.
        // at_ already points past c here.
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

// The separator the header uses more, outside quotes: a semicolon or a comma.
char separatorOf(std::string_view text) {
    // Only the first line is counted, and a tie goes to the comma. A doubled quote flips the flag
    // twice and so changes nothing.
    std::size_t commas = 0;
    std::size_t semicolons = 0;
    bool quoted = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == '\r' || c == '\n')) {
            break;
        } else if (!quoted) {
            commas += c == ',';
            semicolons += c == ';';
        }
    }
    return semicolons > commas ? ';' : ',';
}

std::size_t columnOf(std::string_view header) {
    // Converted once and kept in the order of kColumns, so the index found here is also the
    // column's rank.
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
    // Without the separator find() gives npos and the whole text is kept.
    return std::string(text.substr(0, text.find(" ::: ")));
}

// Line breaks and tabs as blanks, before a cell is split: the import makes
// them blanks anyway, which must not make a split of their own later.
std::string oneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    return text;
}

std::string withoutFormulaGuard(std::string_view text) {
    // The apostrophe goes only if what follows would need guarding: "'=A1" becomes "=A1", while
    // "'tis" stays as it is.
    bool guarded = !text.empty() && text[0] == '\'' && needsFormulaGuard(text.substr(1));
    return std::string(guarded ? text.substr(1) : text);
}

class Table {
public:
    explicit Table(const std::vector<std::string>& header) {
        for (const std::string& name : header) {
            columns_.push_back(columnOf(name));
        }
        // With a family name column "Имя" is read as the given name and joined with the other
        // parts; without one it is the full name.
        bool family = std::any_of(columns_.begin(), columns_.end(), [](std::size_t c) {
            return c != kNoColumn && kColumns[c].role == Role::Family;
        });
        nameOrGiven_ = family ? Role::Given : Role::Name;
    }

    ReadContact contact(const Record& record) const {
        ReadContact contact;
        contact.line = record.line;
        contact.name = value(record, Role::Name);
        // Falls back in steps: a full name, then given, middle and family name joined by single
        // blanks with empty parts skipped, then the organization.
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
        contact.tel = firstOfSeveral(value(record, Role::Tel));
        contact.email = firstOfSeveral(value(record, Role::Email));
        return contact;
    }

private:
    // The column must be a known one, as it indexes kColumns directly.
    Role roleOf(std::size_t column) const {
        Role role = kColumns[column].role;
        return role == Role::NameOrGiven ? nameOrGiven_ : role;
    }

    // The first field of the role that holds anything, by the columns' rank.
    std::string value(const Record& record, Role role) const {
        std::size_t best = kNoColumn;
        std::string found;
        // A record may have fewer or more fields than the header; only positions present in both
        // are looked at.
        for (std::size_t i = 0; i < columns_.size() && i < record.fields.size(); ++i) {
            std::size_t c = columns_[i];
            // The rank test comes first and also keeps kNoColumn away from roleOf(). With both
            // "Home Phone" and "Mobile Phone" filled the mobile number wins wherever it stands; if
            // it is blank the home number is used. Of two equal headers the left one is kept.
            if (c < best && roleOf(c) == role && !blank(record.fields[i])) {
                best = c;
                found = withoutFormulaGuard(trimmed(oneLine(record.fields[i])));
            }
        }
        return found;
    }

    std::vector<std::size_t> columns_;
    Role nameOrGiven_;
};

}  // namespace

bool needsFormulaGuard(std::string_view text) {
    // Leading apostrophes are looked through, so "'=x" needs a guard as well. Reading then takes
    // off exactly one, and a text's own apostrophe survives.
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
    return (first == '+' || first == '-') && !number;
}

ReadContacts read(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
    }
    // Bytes that aren't valid UTF-8 are taken as Windows-1251.
    std::string text = utf8::isValid(bytes) ? std::string(bytes) : cp1251::toUtf8(bytes);
    Records records(text, separatorOf(text));
    ReadContacts read;
    std::optional<Table> table;
    while (std::optional<Record> record = records.next()) {
        bool empty = std::all_of(record->fields.begin(), record->fields.end(),
                                 [](const std::string& f) { return blank(f); });
        // Tested before blankness, so a lone opening quote is reported rather than skipped. Such a
        // record reaches to the end of the text and is the last one.
        if (!record->closed) {
            read.unreadableLines.push_back(record->line);
        } else if (empty) {
            continue;
        } else if (!table) {
            // A header without a single known column is accepted too; its records then give empty
            // contacts, which contact_import::addTo() counts as unreadable.
            table.emplace(record->fields);
        } else {
            read.contacts.push_back(table->contact(*record));
        }
    }
    return read;
}

}  // namespace csv
