#include "platform/logic/regedit_format.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/cp1251.h"
#include "common/trimmed.h"

namespace regedit {
namespace {

constexpr const char* kHeader = "REGEDIT4";
// What Windows' regedit writes now, in UTF-16LE after its byte order mark.
constexpr const char* kUnicodeHeader = "Windows Registry Editor Version 5.00";
constexpr std::string_view kUtf16Mark = "\xFF\xFE";
// Where 64-bit Windows keeps the keys of 32-bit programs.
constexpr std::string_view kWow64Node = "WOW6432Node";
// A value whose name cannot be read is named by the start of its line.
constexpr std::size_t kLongestLabel = 40;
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

// The lines of the text, one at a time; the last one read can be given back.
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}

    bool next(std::string_view& line) {
        last_ = pos_;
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
    void giveBack() { pos_ = last_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t last_ = 0;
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

// UTF-16LE bytes as Windows-1251 text; nullopt for an odd count of bytes.
std::optional<std::string> fromUtf16(std::string_view bytes) {
    if (bytes.size() % 2 != 0) {
        return std::nullopt;
    }
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                         static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    }
    return cp1251::encode(units);
}

bool isOurKey(std::string_view path, std::string_view keyPath) {
    if (cp1251::equalIgnoringCase(path, keyPath)) {
        return true;
    }
    std::size_t last = keyPath.rfind('\\');
    if (last == std::string_view::npos) {
        return false;
    }
    std::string wow64 = std::string(keyPath.substr(0, last + 1)) + std::string(kWow64Node) +
                        std::string(keyPath.substr(last));
    return cp1251::equalIgnoringCase(path, wow64);
}

// A line that cannot continue hex data: it starts a value or a key.
bool startsAnother(std::string_view line) {
    return line.empty() || line.front() == '"' || line.front() == '@' || line.front() == '[';
}

std::string labelOf(std::string_view line) {
    std::string_view label = trimmed(line.substr(0, line.find('=')));
    if (!label.empty() && label.front() == '"') {
        label.remove_prefix(1);
    }
    if (!label.empty() && label.back() == '"') {
        label.remove_suffix(1);
    }
    if (label.empty()) {
        label = line;
    }
    return std::string(label.substr(0, kLongestLabel));
}

bool contains(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::any_of(
        names, [name](const std::string& n) { return cp1251::equalIgnoringCase(n, name); });
}

enum class Outcome { kValue, kSkip, kBroken };

// The data after "=": a value, one to skip (a deletion, another hex type), or
// a line that cannot be read.
Outcome readData(std::string_view data, bool unicode, RegKey::Value& value) {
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
        // A version 5 export keeps such data in UTF-16LE.
        std::optional<std::string> text = std::move(bytes);
        if (unicode) {
            text = fromUtf16(*text);
            if (!text) {
                return Outcome::kBroken;
            }
        }
        if (!text->empty() && text->back() == '\0') {
            text->pop_back();
        }
        value = std::move(*text);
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

std::optional<RegKey> parse(std::string_view text, std::string_view keyPath,
                            std::vector<std::string>* unread) {
    std::optional<std::string> decoded;
    if (text.starts_with(kUtf16Mark)) {
        decoded = fromUtf16(text.substr(2));
        if (!decoded) {
            return std::nullopt;
        }
        text = *decoded;
    }
    // No text that regedit writes holds a NUL character.
    if (text.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    Lines lines(text);
    std::string_view line;
    // Known once the header is read: whether hex(1) data is UTF-16LE, as in version 5.
    std::optional<bool> unicode;
    while (!unicode && lines.next(line)) {
        line = trimmed(line);
        if (line.empty()) {
            continue;
        }
        if (line == kHeader) {
            unicode = false;
        } else if (line == kUnicodeHeader) {
            unicode = true;
        } else {
            return std::nullopt;
        }
    }
    if (!unicode) {
        return std::nullopt;
    }

    RegKey key;
    std::vector<std::string> missed;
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
            section = isOurKey(line.substr(1, line.size() - 2), keyPath) ? kOurKey : kOtherKey;
            continue;
        }
        if (section == kNoKey) {
            return std::nullopt;
        }

        std::string_view rest = line;
        std::optional<std::string> name;
        bool isDefault = rest.front() == '@';
        if (isDefault) {
            rest.remove_prefix(1);
        } else {
            name = readQuoted(rest);
        }
        rest = trimmed(rest);
        bool readable = (name || isDefault) && !rest.empty() && rest.front() == '=';
        std::string data(readable ? trimmed(rest.substr(1)) : std::string_view());
        // Hex data continues over lines that end in a backslash; a line that
        // starts another value or key does not continue it.
        if (readable && cp1251::startsWithIgnoringCase(data, "hex")) {
            while (!data.empty() && data.back() == '\\') {
                data.pop_back();
                std::string_view more;
                if (!lines.next(more) || startsAnother(trimmed(more))) {
                    lines.giveBack();
                    readable = false;
                    break;
                }
                data += trimmed(more);
            }
        }
        // Other keys and the default value (@) have no use here.
        if (section != kOurKey || isDefault) {
            continue;
        }
        RegKey::Value value;
        Outcome outcome = readable ? readData(data, *unicode, value) : Outcome::kBroken;
        if (outcome == Outcome::kBroken) {
            std::string label = name && !name->empty() ? *name : labelOf(line);
            if (!key.has(label) && !contains(missed, label)) {
                missed.push_back(std::move(label));
            }
        } else if (outcome == Outcome::kValue) {
            std::erase_if(
                missed, [&](const std::string& n) { return cp1251::equalIgnoringCase(n, *name); });
            key.set(*name, std::move(value));
        }
    }
    if (unread) {
        *unread = std::move(missed);
    }
    return key;
}

}  // namespace regedit
