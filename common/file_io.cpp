/*
 * Turns text into lines and back, and offers both on whole files through readFile() and
 * writeFileAtomically(). Breaks are not remembered: a file with LF or CR comes back with CR LF
 * after every line.
 */
#include "common/file_io.h"

namespace fileio {

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.emplace_back(text.substr(start, i - start));
            // CR LF is one break; otherwise "a\r\nb" would gain an empty line in the middle.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    // A final break adds no empty line, and an empty text has no lines.
    if (start < text.size()) {
        lines.emplace_back(text.substr(start));
    }
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::optional<std::vector<std::string>> readLines(const std::filesystem::path& path,
                                                  std::string* error) {
    auto content = readFile(path, error);
    if (!content) {
        return std::nullopt;
    }
    return splitLines(*content);
}

bool writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                std::string* error) {
    return writeFileAtomically(path, joinLines(lines), error);
}

}  // namespace fileio
