#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// "{имя}" or "{name}" in a message stands for each recipient's name, as the
// phone book or a file of numbers gives it. Texts are UTF-8.
namespace gates {

bool hasNamePlaceholder(std::string_view text);

// text with every placeholder replaced by name, or by standIn where name is
// empty; with both empty the placeholder goes, and one blank before it with it.
std::string withName(std::string_view text, std::string_view name, std::string_view standIn);

// text rewritten between its placeholders, which stay as they are: a
// transliterated "{имя}" would no longer be one.
std::string outsidePlaceholders(std::string_view text,
                                const std::function<std::string(std::string_view)>& rewrite);

// Each recipient's own text. nameOf gives the name of a number, empty for none.
struct NamedTexts {
    std::vector<std::string> texts;    // one per number, in their order
    std::vector<std::string> unnamed;  // the numbers that had no name
};
NamedTexts namedTexts(std::string_view text, const std::vector<std::string>& numbers,
                      const std::function<std::string(const std::string&)>& nameOf,
                      std::string_view standIn);

// The numbers given to a message, a few of them, then "…".
std::string fewOf(const std::vector<std::string>& numbers);

// The question before a send to numbers without a name, saying what takes its place.
std::string unnamedQuestion(const std::vector<std::string>& unnamed, std::string_view standIn);

}  // namespace gates
