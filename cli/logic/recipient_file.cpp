/*
 * Turns the text of a recipients file into Listed entries, one for each line that holds a number.
 * fieldsOf splits a line, looksLikeNumber picks the number among the fields, and the first other
 * non-empty field becomes the name. A bad line stops the reading, so the caller gets either the
 * whole list or an error.
 */
#include "cli/logic/recipient_file.h"

#include "common/composed.h"

namespace cli {

namespace {

std::string_view trimmed(std::string_view text) {
    // CR is stripped because lines are cut at "\n" alone, and quotes because CSV cells may be
    // wrapped in them.
    const auto first = text.find_first_not_of(" \t\r\"");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\"") - first + 1);
}

// Digits with what people write in numbers, "+" in front; or a group of the
// phone book, "@" and its name.
bool looksLikeNumber(std::string_view field) {
    if (field.starts_with('@')) {
        return true;
    }
    // A digit is required, so a field of only "-" or "()" is no number.
    return !field.empty() && field.find_first_of("0123456789") != std::string_view::npos &&
           field.find_first_not_of("+0123456789 -.()") == std::string_view::npos;
}

std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find_first_of(",;", start);
        fields.push_back(trimmed(line.substr(start, end == line.npos ? line.npos : end - start)));
        if (end == line.npos) {
            return fields;
        }
        start = end + 1;
    }
}

}  // namespace

std::optional<std::vector<Listed>> recipientsFromFile(std::string_view text, std::string& error) {
    // A byte order mark would otherwise stick to the first field and keep it from looking like a
    // number.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    std::vector<Listed> listed;
    std::size_t lineNumber = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line =
            text.substr(start, end == text.npos ? text.npos : end - start);
        start = end == text.npos ? text.size() : end + 1;
        // Blank lines are counted too, so the number in an error is the one an editor shows.
        ++lineNumber;
        if (trimmed(line).empty()) {
            continue;
        }
        const std::vector<std::string_view> fields = fieldsOf(line);
        std::optional<std::size_t> numberAt;
        for (std::size_t i = 0; i < fields.size() && !numberAt; ++i) {
            if (looksLikeNumber(fields[i])) {
                numberAt = i;
            }
        }
        if (!numberAt) {
            // The first row of a CSV may name its columns.
            if (listed.empty() && lineNumber == 1 && fields.size() > 1) {
                continue;
            }
            error = composed::fill(composed::kNoNumberInLine, {std::to_string(lineNumber)});
            return std::nullopt;
        }
        Listed one{std::string(fields[*numberAt]), {}};
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i != *numberAt && !fields[i].empty()) {
                one.name = fields[i];
                break;
            }
        }
        listed.push_back(std::move(one));
    }
    if (listed.empty()) {
        error = composed::kNoNumbersInFile;
        return std::nullopt;
    }
    return listed;
}

}  // namespace cli
