#pragma once

#include <string>
#include <string_view>

namespace journal {

// The UTF-8 text in lower case, Latin and Cyrillic (Russian and Ukrainian)
// alike, as the journal's search index keeps it: SQLite folds ASCII only.
// Bytes that are not UTF-8 stay as they are.
std::string folded(std::string_view utf8);

}  // namespace journal
