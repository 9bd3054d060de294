/*
 * Finds the two spellings of the name placeholder in a message, then either puts a name in their
 * place or rewrites the text around them. One search gives the position and length of the next
 * placeholder, and both jobs walk the text with it from left to right, resuming just after each
 * find. They search the original text and not the output, so a name that itself reads "{name}" is
 * not expanded again.
 */
#include "gates/logic/name_in_text.h"

#include <array>

#include "common/composed.h"

namespace gates {

namespace {

constexpr std::array<std::string_view, 2> kPlaceholders = {"{имя}", "{name}"};

// Where the next placeholder at or after from begins, and its length; npos when none.
std::pair<std::size_t, std::size_t> nextPlaceholder(std::string_view text, std::size_t from) {
    std::pair<std::size_t, std::size_t> found{std::string_view::npos, 0};
    for (std::string_view placeholder : kPlaceholders) {
        const std::size_t at = text.find(placeholder, from);
        // npos is the largest value of its type, so a spelling that is absent loses to one that is
        // found. In "{name} {имя}" the first spelling is found at 7, then the second at 0 replaces
        // it.
        if (at < found.first) {
            found = {at, placeholder.size()};
        }
    }
    return found;
}

}  // namespace

bool hasNamePlaceholder(std::string_view text) {
    return nextPlaceholder(text, 0).first != std::string_view::npos;
}

std::string withName(std::string_view text, std::string_view name, std::string_view standIn) {
    const std::string_view put = name.empty() ? standIn : name;
    std::string out;
    std::size_t from = 0;
    for (auto [at, length] = nextPlaceholder(text, 0); at != std::string_view::npos;
         std::tie(at, length) = nextPlaceholder(text, from)) {
        out.append(text.substr(from, at - from));
        if (!put.empty()) {
            // The blank is taken from the output built so far: with nothing to put, "Hi, {name}!"
            // becomes "Hi,!". A placeholder at the very start has nothing before it to drop.
            out.append(put);
        } else if (!out.empty() && out.back() == ' ') {
            out.pop_back();
        }
        from = at + length;
    }
    out.append(text.substr(from));
    return out;
}

std::string outsidePlaceholders(std::string_view text,
                                const std::function<std::string(std::string_view)>& rewrite) {
    std::string out;
    std::size_t from = 0;
    for (auto [at, length] = nextPlaceholder(text, 0); at != std::string_view::npos;
         std::tie(at, length) = nextPlaceholder(text, from)) {
        // rewrite also gets empty pieces, as when the text begins with a placeholder or two of
        // them touch.
        out.append(rewrite(text.substr(from, at - from)));
        out.append(text.substr(at, length));
        from = at + length;
    }
    out.append(rewrite(text.substr(from)));
    return out;
}

NamedTexts namedTexts(std::string_view text, const std::vector<std::string>& numbers,
                      const std::function<std::string(const std::string&)>& nameOf,
                      std::string_view standIn) {
    NamedTexts named;
    for (const std::string& number : numbers) {
        const std::string name = nameOf(number);
        if (name.empty()) {
            named.unnamed.push_back(number);
        }
        // A number without a name still gets its text, so texts stays in step with numbers, index
        // by index.
        named.texts.push_back(withName(text, name, standIn));
    }
    return named;
}

std::string fewOf(const std::vector<std::string>& numbers) {
    constexpr std::size_t kShown = 5;
    std::string list;
    for (std::size_t i = 0; i < numbers.size() && i < kShown; ++i) {
        list += (i ? ", " : "") + numbers[i];
    }
    // Five numbers are listed whole; six give the first five and the mark.
    if (numbers.size() > kShown) {
        list += ", …";
    }
    return list;
}

std::string unnamedQuestion(const std::vector<std::string>& unnamed, std::string_view standIn) {
    return standIn.empty() ? composed::fill(composed::kUnnamedDropped, {fewOf(unnamed)})
                           : composed::fill(composed::kUnnamedStandIn, {fewOf(unnamed), standIn});
}

}  // namespace gates
