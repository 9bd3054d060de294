/*
 * Reads vCard text into contacts in UTF-8. Physical lines are first joined into logical ones,
 * because folding and soft line breaks can split a property; each is then parsed into a name,
 * parameters and a raw value. An open card gathers these until its end marker, when it picks one
 * name, one number and one email. Character decoding comes before unescaping and splitting, so
 * separators are looked for in the final text. An unfinished card, or lines outside any card,
 * leave only a line number in the result and do not stop the reading.
 */
#include "phonebook/logic/vcard_reader.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "common/cp1251.h"
#include "common/file_io.h"
#include "common/trimmed.h"
#include "common/utf8.h"

namespace vcard {
namespace {

// Works byte by byte. The unsigned parameter matters because tolower is undefined for the negative
// values that bytes above 127 have where char is signed.
std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// One logical line taken apart. The value stays raw, because decoding it depends on the parameters
// and splitting it depends on the name.
struct Property {
    std::string name;                // lower case, without its group
    std::vector<std::string> types;  // lower case: TYPE values and 2.1's bare parameters
    // 1 for the most preferred, as PREF=1, TYPE=pref or 2.1's bare PREF say; 0 for none.
    int preference = 0;
    bool quotedPrintable = false;
    bool textValue = false;  // VALUE=text: a number not written as a tel: address
    std::string charset;     // lower case
    std::string value;       // as written
};

// The position of the first `what` outside double quotes, or npos.
std::size_t findUnquoted(std::string_view text, char what, std::size_t from = 0) {
    // A quote left open hides everything after it, so the search then ends with npos.
    bool quoted = false;
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == '"') {
            quoted = !quoted;
        } else if (text[i] == what && !quoted) {
            return i;
        }
    }
    return std::string_view::npos;
}

// Returns at least one part, empty for an empty text, so callers may use the first without
// checking. The parts are views into text.
std::vector<std::string_view> splitUnquoted(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        std::size_t at = findUnquoted(text, separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(at + 1);
    }
}

std::string unquoted(std::string_view text) {
    std::string out;
    std::copy_if(text.begin(), text.end(), std::back_inserter(out),
                 [](char c) { return c != '"'; });
    return out;
}

void addParameter(Property& property, std::string_view parameter) {
    std::size_t equals = parameter.find('=');
    std::string key = lower(trimmed(parameter.substr(0, equals)));
    if (equals == std::string_view::npos) {
        // 2.1 writes TEL;CELL;PREF and ;QUOTED-PRINTABLE bare.
        if (key == "quoted-printable") {
            property.quotedPrintable = true;
        } else if (key == "pref") {
            property.preference = 1;
        } else {
            property.types.push_back(key);
        }
        return;
    }
    // Quotes go before the split, so TYPE="cell,voice" yields two types just as TYPE=cell,voice
    // does.
    std::string value = lower(unquoted(trimmed(parameter.substr(equals + 1))));
    if (key == "type") {
        for (std::string_view type : splitUnquoted(value, ',')) {
            std::string t(trimmed(type));
            if (t == "pref") {
                property.preference = 1;
            }
            property.types.push_back(t);
        }
    } else if (key == "pref") {
        int rank = std::atoi(value.c_str());
        // A rank that is unreadable or out of range comes last among the preferred: PREF=abc is 0
        // to atoi and then 100, which still beats a value with no preference.
        property.preference = rank >= 1 && rank <= 100 ? rank : 100;
    } else if (key == "encoding") {
        property.quotedPrintable = value == "quoted-printable";
    } else if (key == "charset") {
        property.charset = value;
    } else if (key == "value") {
        property.textValue = value == "text";
    }
}

std::optional<Property> parseProperty(std::string_view line) {
    std::size_t colon = findUnquoted(line, ':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    std::vector<std::string_view> head = splitUnquoted(line.substr(0, colon), ';');
    Property property;
    std::string_view name = trimmed(head[0]);
    if (std::size_t dot = name.rfind('.'); dot != std::string_view::npos) {
        name.remove_prefix(dot + 1);  // iOS's item1.EMAIL
    }
    property.name = lower(name);
    for (std::size_t i = 1; i < head.size(); ++i) {
        addParameter(property, head[i]);
    }
    // Further colons belong to the value: TEL;VALUE=uri:tel:+380501234567 leaves
    // tel:+380501234567.
    property.value = std::string(line.substr(colon + 1));
    return property;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

std::string decodeQuotedPrintable(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An equals sign without two hex digits after it is kept as plain text; =41 becomes the
        // letter A.
        int high = i + 2 < text.size() ? hexDigit(text[i + 1]) : -1;
        int low = i + 2 < text.size() ? hexDigit(text[i + 2]) : -1;
        if (text[i] == '=' && high >= 0 && low >= 0) {
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string latin1ToUtf8(std::string_view bytes) {
    std::string out;
    for (char ch : bytes) {
        auto b = static_cast<std::uint8_t>(ch);
        if (b < 0x80) {
            out += ch;
        } else {
            // One byte becomes two: 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

// The value's text in UTF-8; without a CHARSET, bytes that are not UTF-8 are
// taken as Windows-1251, the code page such old cards came in here.
std::string decodedText(const Property& property) {
    std::string bytes =
        property.quotedPrintable ? decodeQuotedPrintable(property.value) : property.value;
    const std::string& charset = property.charset;
    if (charset == "windows-1251" || charset == "cp1251" || charset == "x-cp1251") {
        return cp1251::toUtf8(bytes);
    }
    if (charset == "iso-8859-1" || charset == "latin1") {
        return latin1ToUtf8(bytes);
    }
    // A declared utf-8 and charsets not listed above also end here, judged by their bytes rather
    // than by the label.
    return utf8::isValid(bytes) ? bytes : cp1251::toUtf8(bytes);
}

std::string unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            char next = text[++i];
            out += next == 'n' || next == 'N' ? '\n' : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The parts of a structured value (N, ORG), split at the semicolons not escaped.
std::vector<std::string> components(std::string_view text) {
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The pair is copied whole and undone only after the split, so an escaped semicolon does
        // not divide, and an escaped backslash does not hide the semicolon after it. Empty parts
        // stay, since a part's meaning is its position.
        if (text[i] == '\\' && i + 1 < text.size()) {
            parts.back() += text.substr(i, 2);
            ++i;
        } else if (text[i] == ';') {
            parts.emplace_back();
        } else {
            parts.back() += text[i];
        }
    }
    for (std::string& part : parts) {
        part = std::string(trimmed(unescaped(part)));
    }
    return parts;
}

// A text list (CATEGORIES), split at the commas not escaped.
std::vector<std::string> listItems(std::string_view text) {
    std::vector<std::string> items(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            items.back() += text.substr(i, 2);
            ++i;
        } else if (text[i] == ',') {
            items.emplace_back();
        } else {
            items.back() += text[i];
        }
    }
    std::vector<std::string> out;
    for (const std::string& item : items) {
        // Unlike in components, empty items are dropped: a,,b\,c gives "a" and "b,c".
        if (std::string value(trimmed(unescaped(item))); !value.empty()) {
            out.push_back(std::move(value));
        }
    }
    return out;
}

// N is family;given;additional;prefix;suffix; a name reads prefix given additional family suffix.
std::string nameFromN(std::string_view text) {
    std::vector<std::string> n = components(text);
    // Short values are padded so that the indexes below exist: Doe;Ann;;Dr. reads as "Dr. Ann
    // Doe". Parts past the fifth are cut.
    n.resize(5);
    std::string name;
    for (const std::string& part : {n[3], n[1], n[2], n[0], n[4]}) {
        if (!part.empty()) {
            name += (name.empty() ? "" : " ") + part;
        }
    }
    return name;
}

bool blank(std::string_view text) {
    return trimmed(text).empty();
}

struct Choice {
    std::string value;
    int preference = 0;
    bool cell = false;
    bool extension = false;  // a tel: address whose extension was left out
};

// The most preferred one, else a cell one, else the first.
Choice chosen(const std::vector<Choice>& choices) {
    const Choice* best = nullptr;
    for (const Choice& c : choices) {
        // Strictly less, so the earlier of two equal ranks wins; 0 means no preference and must
        // not pass for the best rank.
        if (c.preference > 0 && (!best || c.preference < best->preference)) {
            best = &c;
        }
    }
    if (!best) {
        auto cell =
            std::find_if(choices.begin(), choices.end(), [](const Choice& c) { return c.cell; });
        best = cell != choices.end() ? &*cell : choices.empty() ? nullptr : &choices.front();
    }
    return best ? *best : Choice{};
}

// Collects one card's properties in whatever order they come, since the choice among several names
// or numbers can be made only when all are known. contact() makes that choice and changes nothing.
class Card {
public:
    explicit Card(int line) : line_(line) {}

    void add(const Property& property) {
        const std::string& name = property.name;
        if (name == "fn" || name == "n" || name == "org") {
            std::string text = decodedText(property);
            std::string value = name == "fn"  ? unescaped(text)
                                : name == "n" ? nameFromN(text)
                                              : components(text).front();
            std::string& slot = name == "fn" ? fn_ : name == "n" ? n_ : org_;
            // The first value that is not blank holds; a blank one leaves room for a later line.
            if (slot.empty() && !blank(value)) {
                slot = value;
            }
        } else if (name == "categories") {
            for (std::string& group : listItems(decodedText(property))) {
                groups_.push_back(std::move(group));
            }
        } else if (name == "tel" || name == "email") {
            std::string value = unescaped(decodedText(property));
            bool extension = false;
            // 4.0 writes a number as a tel: address unless told it is text; the
            // address's parameters (;ext=, ;phone-context=) are no part of the number.
            if (name == "tel" && !property.textValue &&
                cp1251::startsWithIgnoringCase(value, "tel:")) {
                value.erase(0, 4);
                if (std::size_t semicolon = value.find(';'); semicolon != std::string::npos) {
                    // Looked up before the parameters are erased: tel:+380501234567;ext=12 gives
                    // +380501234567 and a set flag, while ;phone-context= alone is cut without
                    // setting it.
                    extension = lower(value.substr(semicolon)).find(";ext=") != std::string::npos;
                    value.erase(semicolon);
                }
            }
            // A blank number must not enter the list, where its preference could beat a real one.
            if (blank(value)) {
                return;
            }
            bool cell = std::find(property.types.begin(), property.types.end(), "cell") !=
                        property.types.end();
            (name == "tel" ? tels_ : emails_)
                .push_back({value, property.preference, cell, extension});
        }
    }

    ReadContact contact() const {
        // Chosen once, because the number and its extension flag must come from the same entry.
        // The values below follow the order of ReadContact's fields.
        Choice tel = chosen(tels_);
        return {!fn_.empty()  ? fn_
                : !n_.empty() ? n_
                              : org_,
                tel.value,
                chosen(emails_).value,
                line_,
                tel.extension,
                groups_};
    }
    int line() const { return line_; }

private:
    int line_;
    std::string fn_, n_, org_;
    std::vector<Choice> tels_, emails_;
    std::vector<std::string> groups_;
};

// Looks only before the colon, so a value that mentions the encoding does not count. It works on
// the raw line because soft breaks must be joined before the property can be parsed.
bool isQuotedPrintableHead(std::string_view line) {
    std::size_t colon = findUnquoted(line, ':');
    return colon != std::string_view::npos &&
           lower(line.substr(0, colon)).find("quoted-printable") != std::string::npos;
}

bool isMarker(const std::optional<Property>& property, const char* name) {
    return property && property->name == name && lower(trimmed(property->value)) == "vcard";
}

}  // namespace

ReadContacts read(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
    }
    std::vector<std::string> lines = fileio::splitLines(bytes);
    ReadContacts read;
    std::optional<Card> card;
    bool version21 = false;
    bool stray = false;  // inside a run of lines outside any card
    for (std::size_t i = 0; i < lines.size();) {
        int number = static_cast<int>(i) + 1;
        std::string line = lines[i++];
        bool quotedPrintable = isQuotedPrintableHead(line);
        // A soft line break of quoted-printable, or a folded line.
        for (; i < lines.size(); ++i) {
            // Tested before folding: after a soft break the next line is taken whole, since a
            // leading blank there is text. For folds, "one" and " two" join as "one two" under 2.1
            // and as "onetwo" otherwise.
            if (quotedPrintable && !line.empty() && line.back() == '=') {
                line.pop_back();
                line += lines[i];
            } else if (!lines[i].empty() && (lines[i][0] == ' ' || lines[i][0] == '\t')) {
                // 2.1 folds before a blank that belongs to the value.
                line += std::string_view(lines[i]).substr(version21 ? 0 : 1);
            } else {
                break;
            }
        }
        if (blank(line)) {
            continue;
        }
        std::optional<Property> property = parseProperty(line);
        if (isMarker(property, "begin")) {
            // A new card begins while one is open: the unfinished one is given up and reported by
            // its first line.
            if (card) {
                read.unreadableLines.push_back(card->line());
            }
            card.emplace(number);
            // Folding differs by version, so each card starts over until its own VERSION line is
            // seen.
            version21 = false;
            stray = false;
        } else if (!card) {
            if (!stray) {
                read.unreadableLines.push_back(number);
            }
            stray = true;
        } else if (isMarker(property, "end")) {
            // A card without a name or number still becomes a contact; nothing is checked here.
            read.contacts.push_back(card->contact());
            card.reset();
        } else if (property) {
            // Lines without a colon never get here and are skipped, leaving the rest of the card
            // usable.
            if (property->name == "version") {
                version21 = trimmed(property->value) == "2.1";
            }
            card->add(*property);
        }
    }
    // The text ended inside a card; what it held so far is not returned.
    if (card) {
        read.unreadableLines.push_back(card->line());
    }
    return read;
}

}  // namespace vcard
