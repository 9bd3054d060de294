/*
 * Works out the number box after a key release: Enter collapses the selection to its end,
 * Backspace changes nothing, and any other key looks up the run before the caret in the history
 * and inserts the rest of a matching entry, selected.
 */
#include "app/logic/number_completion.h"

#include <algorithm>

#include "common/cp1251.h"

namespace completion {

bool isCompletionChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

NumberBox afterKeyRelease(const NumberBox& box, Key key, const NumberHistory& history) {
    if (key == Key::Enter) {
        return {box.text, box.selectionStart + box.selectionLength, 0};
    }
    if (key == Key::Backspace) {
        // Completing here would put back what the user has just deleted.
        return box;
    }
    const std::string& text = box.text;
    const std::size_t caret = std::min(box.selectionStart, text.size());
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
    const std::string rest = entry->substr(run.size());
    std::string completed = text;
    // With "067" typed and "0671234" remembered, "1234" goes in at position 3 and is selected, so
    // the next typed character replaces it.
    completed.insert(caret, rest);
    return {completed, caret, rest.size()};
}

}  // namespace completion
