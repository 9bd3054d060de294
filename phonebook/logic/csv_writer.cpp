/*
 * Turns the contacts of a book into comma-separated text, one CR LF row each, converting every
 * field from Windows-1251 to UTF-8 on the way.
 */
#include "phonebook/logic/csv_writer.h"

#include "common/cp1251.h"
#include "phonebook/logic/csv_reader.h"

namespace csv {
namespace {

std::string field(const std::string& winText) {
    std::string text = cp1251::toUtf8(winText);
    if (needsFormulaGuard(text)) {
        // The guard goes in before the quoting test, so it ends up inside the double quotes: =1,2
        // becomes "'=1,2".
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

std::string write(const TPhoneBook& book) {
    std::string out = "\xEF\xBB\xBFName,Phone 1 - Value,E-mail 1 - Value\r\n";
    for (int k = 1; k < book.Count; ++k) {
        const TPhoneEntry& entry = book.entry(k);
        out += field(entry.Name) + "," + field(entry.Tel) + "," + field(entry.Email) + "\r\n";
    }
    return out;
}

}  // namespace csv
