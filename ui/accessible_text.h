#pragma once

#include <QAccessibleWidget>

#include "ui/text_units.h"

// A widget's text as a screen reader reads it, the program's own in place of
// Qt's: every offset and boundary answered, the end of the text too (Qt 6.4's
// word at the end never returns), and one run of attributes over the whole
// text, without which a reader speaks none of the characters.
class AccessibleText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The text as shown: a password as its stars.
    virtual QString shownText() const = 0;

    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // Without a caret or a selection of its own, as a label.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}

    using QAccessibleWidget::text;

protected:
    AccessibleText(QWidget* widget, QAccessible::Role role);
    virtual textUnits::Layout layout() const { return {}; }

private:
    QString answer(textUnits::Span span, int* startOffset, int* endOffset) const;
};
