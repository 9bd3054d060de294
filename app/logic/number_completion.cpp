/*
 * Works out what the number box should hold after a key release, without changing the box itself.
 * Enter and Backspace are settled first; then a recipient starting with "@" is completed from the
 * group names, and otherwise the run of digits and Latin letters before the caret from the
 * history. Both ways insert only the missing tail at the caret and return it selected, so the next
 * typed character replaces it.
 */
#include "app/logic/number_completion.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "common/cp1251.h"

namespace completion {

bool isCompletionChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

namespace {

constexpr std::string_view kSeparators = ",;";

// The group name typed so far when the caret ends a recipient that starts with "@".
std::optional<std::string_view> groupTyped(std::string_view text, std::size_t caret) {
    const std::size_t after = text.find_first_of(kSeparators, caret);
    const std::string_view rest =
        text.substr(caret, after == text.npos ? text.npos : after - caret);
    if (rest.find_first_not_of(" \t") != std::string_view::npos) {
        return std::nullopt;
    }
    // With the caret at 0 the search still looks at byte 0, so a separator found there lies after
    // the caret and is discarded.
    const std::size_t separator = text.find_last_of(kSeparators, caret == 0 ? 0 : caret - 1);
    const std::size_t start = separator == text.npos || separator >= caret ? 0 : separator + 1;
    std::string_view item = text.substr(start, caret - start);
    // An item of blanks alone gives npos, which min turns into its whole length, leaving it empty.
    item.remove_prefix(std::min(item.find_first_not_of(" \t"), item.size()));
    if (item.empty() || item.front() != '@') {
        return std::nullopt;
    }
    return item.substr(1);
}

NumberBox withGroup(const NumberBox& box, std::size_t caret, std::string_view typed,
                    const std::vector<std::string>& groupNames) {
    if (typed.empty()) {
        return box;
    }
    for (const std::string& name : groupNames) {
        // A name typed in full has no tail to add, so the search goes on to a longer one.
        if (name.size() > typed.size() && cp1251::startsWithIgnoringCase(name, typed)) {
            const std::string rest = name.substr(typed.size());
            std::string completed = box.text;
            completed.insert(caret, rest);
            return {completed, caret, rest.size()};
        }
    }
    return box;
}

}  // namespace

NumberBox afterKeyRelease(const NumberBox& box, Key key, const NumberHistory& history,
                          const std::vector<std::string>& groupNames) {
    if (key == Key::Enter) {
        // Accepts the proposed tail: a selection at 3 of length 5 becomes a caret at 8.
        return {box.text, box.selectionStart + box.selectionLength, 0};
    }
    // Completing here would put back the tail the user has just deleted.
    if (key == Key::Backspace) {
        return box;
    }
    const std::string& text = box.text;
    const std::size_t caret = std::min(box.selectionStart, text.size());
    // Once a group is being typed, the number history is not consulted, even when no name fits.
    if (auto typed = groupTyped(text, caret)) {
        return withGroup(box, caret, *typed, groupNames);
    }
    // A character of the number after the caret: the caret is inside it.
    if (caret < text.size() && isCompletionChar(text[caret])) {
        return box;
    }
    std::size_t runStart = caret;
    while (runStart > 0 && isCompletionChar(text[runStart - 1])) {
        --runStart;
    }
    const std::string_view run = std::string_view(text).substr(runStart, caret - runStart);
    if (run.empty()) {
        return box;
    }
    // Only the first entry not before the run is tried.
    const std::string* entry = history.firstNotBefore(run);
    if (!entry || !cp1251::startsWithIgnoringCase(*entry, run)) {
        return box;
    }
    // Run "791" and entry "79123" give "23", selected from the caret with length 2.
    const std::string rest = entry->substr(run.size());
    std::string completed = text;
    completed.insert(caret, rest);
    return {completed, caret, rest.size()};
}

}  // namespace completion
