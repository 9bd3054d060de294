#include "ui/text_units.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace textUnits {
namespace {

// The span from the last start at or before offset to the next start; before
// the first start, the span up to it.
Span spanAmong(const std::vector<int>& starts, int offset, int length) {
    auto next = std::upper_bound(starts.begin(), starts.end(), offset);
    const int start = next == starts.begin() ? 0 : *std::prev(next);
    const int end = next == starts.end() ? length : *next;
    return {start, std::max(start, end)};
}

// Where the words or sentences begin: one pass over the text, which a finder
// asked past the end would never end.
std::vector<int> itemStarts(const QString& text, QTextBoundaryFinder::BoundaryType type) {
    std::vector<int> starts;
    QTextBoundaryFinder finder(type, text);
    finder.toStart();
    for (qsizetype at = 0; at >= 0 && at <= text.size(); at = finder.toNextBoundary()) {
        if (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem) {
            starts.push_back(static_cast<int>(at));
        }
        if (at == text.size()) {
            break;
        }
    }
    return starts;
}

Span character(const QString& text, int offset) {
    const int length = static_cast<int>(text.size());
    if (offset >= length) {
        return {length, length};
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(offset);
    const int start =
        finder.isAtBoundary() ? offset : static_cast<int>(finder.toPreviousBoundary());
    finder.setPosition(std::max(start, 0));
    const qsizetype end = finder.toNextBoundary();
    return {std::max(start, 0), end < 0 ? length : static_cast<int>(end)};
}

}  // namespace

Span at(const QString& text, const Layout& layout, int offset, QAccessible::TextBoundaryType unit) {
    const int length = static_cast<int>(text.size());
    offset = offset < 0 ? length : std::min(offset, length);
    switch (unit) {
        case QAccessible::CharBoundary:
            return character(text, offset);
        case QAccessible::WordBoundary:
        case QAccessible::SentenceBoundary: {
            const auto type = unit == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                : QTextBoundaryFinder::Sentence;
            // At the end, the last unit: the one a reader at the end has just passed.
            const int asked = offset == length && length > 0 ? length - 1 : offset;
            return spanAmong(itemStarts(text, type), asked, length);
        }
        case QAccessible::LineBoundary:
            return spanAmong(layout.lineStarts, offset, length);
        case QAccessible::ParagraphBoundary:
            return spanAmong(layout.paragraphStarts, offset, length);
        case QAccessible::NoBoundary:
            return {0, length};
    }
    return {offset, offset};
}

Span before(const QString& text, const Layout& layout, int offset,
            QAccessible::TextBoundaryType unit) {
    const Span here = at(text, layout, offset, unit);
    if (here.start <= 0) {
        return {0, 0};
    }
    return at(text, layout, here.start - 1, unit);
}

Span after(const QString& text, const Layout& layout, int offset,
           QAccessible::TextBoundaryType unit) {
    const int length = static_cast<int>(text.size());
    const Span here = at(text, layout, offset, unit);
    if (here.end >= length || here.end <= here.start) {
        return {length, length};
    }
    return at(text, layout, here.end, unit);
}

}  // namespace textUnits
