#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/logic/number_history.h"

// Completion of a number while it is typed: after a key is released, the
// rest of the first remembered number that begins with the digits and Latin
// letters before the caret is put after the caret and selected. After "@" at
// the start of a recipient, the same with the names of the groups, letter
// case aside, while nothing but blanks follows the caret in that recipient.
namespace completion {

// The number box: its text and its selection; with nothing selected, start is
// the caret. Positions count characters from 0.
struct NumberBox {
    std::string text;
    std::size_t selectionStart = 0;
    std::size_t selectionLength = 0;

    bool operator==(const NumberBox&) const = default;
};

enum class Key { Enter, Backspace, Other };

// Digits and the Latin letters: what a number is made of here.
bool isCompletionChar(char c);

// The box as it should be after key was released in it; groupNames sorted.
NumberBox afterKeyRelease(const NumberBox& box, Key key, const NumberHistory& history,
                          const std::vector<std::string>& groupNames = {});

}  // namespace completion
