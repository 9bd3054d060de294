/*
 * Answers a screen reader's questions about the text of a widget, working from shownText() and
 * layout(), which a subclass can supply. The three boundary queries pass text, layout and offset
 * to textUnits and return the span found through answer(). Nothing is cached, so each call reads
 * the widget as it is at that moment. The geometry here suits a single line that begins at the
 * left edge of the contents; a box that scrolls or wraps has to override it.
 */
#include "ui/accessible_text.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

AccessibleText::AccessibleText(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

// The cast to the exact interface matters: with two bases their addresses differ, and the caller
// gets a bare void pointer.
void* AccessibleText::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

// A negative end means the end of the text, and an end before the start gives an empty string. For
// "Hello", (3, -1) gives "lo" and (4, 2) gives nothing.
QString AccessibleText::text(int startOffset, int endOffset) const {
    const QString shown = shownText();
    const int length = static_cast<int>(shown.size());
    const int start = std::clamp(startOffset, 0, length);
    const int end = endOffset < 0 ? length : std::clamp(endOffset, start, length);
    return shown.mid(start, end - start);
}

// Takes the string from the same span it reports, so offsets and text agree.
QString AccessibleText::answer(textUnits::Span span, int* startOffset, int* endOffset) const {
    *startOffset = span.start;
    *endOffset = span.end;
    return text(span.start, span.end);
}

QString AccessibleText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    return answer(textUnits::before(shownText(), layout(), offset, boundaryType), startOffset,
                  endOffset);
}

QString AccessibleText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
    return answer(textUnits::after(shownText(), layout(), offset, boundaryType), startOffset,
                  endOffset);
}

QString AccessibleText::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                     int* startOffset, int* endOffset) const {
    return answer(textUnits::at(shownText(), layout(), offset, boundaryType), startOffset,
                  endOffset);
}

int AccessibleText::characterCount() const {
    return static_cast<int>(shownText().size());
}

QString AccessibleText::attributes(int, int* startOffset, int* endOffset) const {
    // One look for the whole text.
    *startOffset = 0;
    *endOffset = characterCount();
    const QFont font = widget()->font();
    const QColor colour = widget()->palette().color(QPalette::Text);
    const QColor base = widget()->palette().color(QPalette::Base);
    QString family = font.family();
    // Both signs separate entries in the attribute string, so a family name holding one would
    // break it.
    family.remove(QLatin1Char(';')).remove(QLatin1Char(':'));
    // The size comes from QFontInfo, because a font set in pixels reports a point size of -1.
    return QStringLiteral(
               "font-family:%1;font-size:%2pt;font-weight:%3;color:rgb(%4,%5,%6);"
               "background-color:rgb(%7,%8,%9);")
        .arg(family)
        .arg(QFontInfo(font).pointSize())
        .arg(font.bold() ? 700 : 400)
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(base.red())
        .arg(base.green())
        .arg(base.blue());
}

void AccessibleText::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
}

int AccessibleText::selectionCount() const {
    return 0;
}

QRect AccessibleText::characterRect(int offset) const {
    // Side by side from the left, as a label lays out one line.
    const QString shown = shownText();
    // The width of the text before the offset gives the left edge, which is then mapped to the
    // screen.
    const QFontMetrics metrics(widget()->font());
    const QRect contents = widget()->contentsRect();
    const int x = metrics.horizontalAdvance(shown.left(offset));
    const QPoint topLeft = widget()->mapToGlobal(contents.topLeft() + QPoint(x, 0));
    return {topLeft, QSize(metrics.horizontalAdvance(shown.mid(offset, 1)), metrics.height())};
}

int AccessibleText::offsetAtPoint(const QPoint& point) const {
    const QString shown = shownText();
    const QFontMetrics metrics(widget()->font());
    const int x = widget()->mapFromGlobal(point).x() - widget()->contentsRect().left();
    // Finds the first character whose right edge lies beyond x. With characters 10 wide, x = 25
    // gives 2, since 30 is the first width above it. A point left of the text gives 0 and one past
    // its end gives -1; the height is not looked at.
    for (int i = 0; i < shown.size(); ++i) {
        if (metrics.horizontalAdvance(shown.left(i + 1)) > x) {
            return i;
        }
    }
    return -1;
}
