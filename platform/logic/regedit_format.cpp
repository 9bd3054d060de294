#include "platform/logic/regedit_format.h"

#include <cstdint>
#include <vector>

#include "common/cp1251.h"
#include "common/trimmed.h"

namespace regedit {
namespace {

constexpr const char* kHeader = "REGEDIT4";
constexpr const char* kLineEnd = "\r\n";
// regedit wraps hex data before this column.
constexpr std::size_t kHexWidth = 77;
constexpr const char* kHexDigits = "0123456789abcdef";

bool breaksLine(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"') {
            out += '\\';
        }
        out += c;
    }
    out += '"';
    return out;
}

void appendHex(std::string& out, std::string_view prefix, std::string_view bytes) {
    std::size_t lineStart = out.rfind('\n');
    std::size_t column = out.size() - (lineStart == std::string::npos ? 0 : lineStart + 1);
    out += prefix;
    column += prefix.size();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        auto byte = static_cast<unsigned char>(bytes[i]);
        out += kHexDigits[byte >> 4];
        out += kHexDigits[byte & 0x0f];
        column += 2;
        if (i + 1 < bytes.size()) {
            out += ',';
            ++column;
            if (column >= kHexWidth) {
                out += "\\";
                out += kLineEnd;
                out += "  ";
                column = 2;
            }
        }
    }
}

// The logical lines of the text: physical lines, with a hex value's trailing
// backslash joining the next one.
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}

    bool next(std::string_view& line) {
        if (pos_ >= text_.size()) {
            return false;
        }
        std::size_t end = text_.find_first_of("\r\n", pos_);
        if (end == std::string_view::npos) {
            end = text_.size();
        }
        line = text_.substr(pos_, end - pos_);
        pos_ = end;
        if (pos_ < text_.size() && text_[pos_] == '\r') {
            ++pos_;
        }
        if (pos_ < text_.size() && text_[pos_] == '\n') {
            ++pos_;
        }
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// A quoted text at the start of s: its unescaped bytes, s left after the
// closing quote. Only \\ and \" are escapes, as regedit writes them.
std::optional<std::string> readQuoted(std::string_view& s) {
    if (s.empty() || s.front() != '"') {
        return std::nullopt;
    }
    std::string out;
    for (std::size_t i = 1; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"') {
            s.remove_prefix(i + 1);
            return out;
        }
        if (c == '\\') {
            if (i + 1 >= s.size() || (s[i + 1] != '\\' && s[i + 1] != '"')) {
                return std::nullopt;
            }
            c = s[++i];
        }
        out += c;
    }
    return std::nullopt;
}

// Comma-separated bytes; an empty list is empty data.
std::optional<std::string> readHexBytes(std::string_view s) {
    std::string out;
    s = trimmed(s);
    if (s.empty()) {
        return out;
    }
    for (;;) {
        std::size_t comma = s.find(',');
        std::string_view item = trimmed(s.substr(0, comma));
        if (item.empty() || item.size() > 2) {
            return std::nullopt;
        }
        int value = 0;
        for (char c : item) {
            int digit = hexValue(c);
            if (digit < 0) {
                return std::nullopt;
            }
            value = value * 16 + digit;
        }
        out += static_cast<char>(value);
        if (comma == std::string_view::npos) {
            return out;
        }
        s.remove_prefix(comma + 1);
        // regedit leaves a comma before the line break of wrapped data.
        if (trimmed(s).empty()) {
            return out;
        }
    }
}

std::optional<std::uint32_t> readDword(std::string_view s) {
    s = trimmed(s);
    if (s.empty() || s.size() > 8) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (char c : s) {
        int digit = hexValue(c);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
}

enum class Outcome { kValue, kSkip, kBroken };

// The data after "=": a value, one to skip (a deletion, another hex type), or
// a line that cannot be read.
Outcome readData(std::string_view data, RegKey::Value& value) {
    if (data == "-") {
        return Outcome::kSkip;
    }
    if (!data.empty() && data.front() == '"') {
        auto text = readQuoted(data);
        if (!text || !trimmed(data).empty()) {
            return Outcome::kBroken;
        }
        value = std::move(*text);
        return Outcome::kValue;
    }
    if (cp1251::startsWithIgnoringCase(data, "dword:")) {
        auto number = readDword(data.substr(6));
        if (!number) {
            return Outcome::kBroken;
        }
        value = *number;
        return Outcome::kValue;
    }
    if (cp1251::startsWithIgnoringCase(data, "hex:")) {
        auto bytes = readHexBytes(data.substr(4));
        if (!bytes) {
            return Outcome::kBroken;
        }
        value = RegKey::Binary{std::move(*bytes)};
        return Outcome::kValue;
    }
    if (cp1251::startsWithIgnoringCase(data, "hex(")) {
        std::size_t close = data.find("):");
        if (close == std::string_view::npos) {
            return Outcome::kBroken;
        }
        auto type = readDword(data.substr(4, close - 4));
        auto bytes = readHexBytes(data.substr(close + 2));
        if (!type || !bytes) {
            return Outcome::kBroken;
        }
        // Type 1 is a string; that is how a text with a line break is kept.
        if (*type != 1) {
            return Outcome::kSkip;
        }
        if (!bytes->empty() && bytes->back() == '\0') {
            bytes->pop_back();
        }
        value = std::move(*bytes);
        return Outcome::kValue;
    }
    return Outcome::kBroken;
}

}  // namespace

std::string format(const RegKey& key, std::string_view keyPath) {
    std::string out = std::string(kHeader) + kLineEnd + kLineEnd;
    out += "[" + std::string(keyPath) + "]" + kLineEnd;
    for (const auto& [name, value] : key.values()) {
        // A name cannot be written on one line; the value cannot be kept.
        if (breaksLine(name)) {
            continue;
        }
        out += quoted(name) + "=";
        if (const auto* text = std::get_if<std::string>(&value)) {
            if (breaksLine(*text)) {
                appendHex(out, "hex(1):", *text + std::string(1, '\0'));
            } else {
                out += quoted(*text);
            }
        } else if (const auto* number = std::get_if<std::uint32_t>(&value)) {
            out += "dword:";
            for (int shift = 28; shift >= 0; shift -= 4) {
                out += kHexDigits[(*number >> shift) & 0x0f];
            }
        } else {
            appendHex(out, "hex:", std::get<RegKey::Binary>(value).bytes);
        }
        out += kLineEnd;
    }
    out += kLineEnd;
    return out;
}

std::optional<RegKey> parse(std::string_view text, std::string_view keyPath) {
    // No text that regedit writes in this format holds a NUL byte.
    if (text.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    Lines lines(text);
    std::string_view line;
    bool headerSeen = false;
    while (!headerSeen && lines.next(line)) {
        line = trimmed(line);
        if (line.empty()) {
            continue;
        }
        if (line != kHeader) {
            return std::nullopt;
        }
        headerSeen = true;
    }
    if (!headerSeen) {
        return std::nullopt;
    }

    RegKey key;
    enum { kNoKey, kOurKey, kOtherKey } section = kNoKey;
    while (lines.next(line)) {
        line = trimmed(line);
        if (line.empty() || line.front() == ';') {
            continue;
        }
        if (line.front() == '[') {
            if (line.back() != ']') {
                return std::nullopt;
            }
            std::string_view path = line.substr(1, line.size() - 2);
            section = cp1251::equalIgnoringCase(path, keyPath) ? kOurKey : kOtherKey;
            continue;
        }
        if (section == kNoKey) {
            return std::nullopt;
        }

        std::string_view rest = line;
        std::optional<std::string> name;
        if (rest.front() == '@') {
            rest.remove_prefix(1);
        } else {
            name = readQuoted(rest);
            if (!name) {
                return std::nullopt;
            }
        }
        rest = trimmed(rest);
        if (rest.empty() || rest.front() != '=') {
            return std::nullopt;
        }
        std::string data(trimmed(rest.substr(1)));
        // Hex data continues over lines that end in a backslash.
        if (cp1251::startsWithIgnoringCase(data, "hex")) {
            while (!data.empty() && data.back() == '\\') {
                data.pop_back();
                std::string_view more;
                if (!lines.next(more)) {
                    return std::nullopt;
                }
                data += trimmed(more);
            }
        }
        RegKey::Value value;
        Outcome outcome = readData(data, value);
        if (outcome == Outcome::kBroken) {
            return std::nullopt;
        }
        // The default value (@) has no use here.
        if (outcome == Outcome::kValue && section == kOurKey && name) {
            key.set(*name, std::move(value));
        }
    }
    return key;
}

}  // namespace regedit
