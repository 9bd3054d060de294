#pragma once

#include <QAccessible>
#include <QString>
#include <vector>

// The characters, words, sentences, lines and paragraphs of a box's text as a
// screen reader asks for them: every offset from 0 to the end of the text
// answered, each in a bounded number of steps.
namespace textUnits {

struct Span {
    int start = 0;
    int end = 0;
    bool operator==(const Span&) const = default;
};

// Where the lines and the paragraphs of the text begin, each list sorted and
// starting with 0; a one-line box has one of each.
struct Layout {
    std::vector<int> lineStarts{0};
    std::vector<int> paragraphStarts{0};
};

// The unit that holds offset (the last one at the end of the text), the one
// before it and the one after it; an empty span where there is none.
Span at(const QString& text, const Layout& layout, int offset, QAccessible::TextBoundaryType unit);
Span before(const QString& text, const Layout& layout, int offset,
            QAccessible::TextBoundaryType unit);
Span after(const QString& text, const Layout& layout, int offset,
           QAccessible::TextBoundaryType unit);

}  // namespace textUnits
