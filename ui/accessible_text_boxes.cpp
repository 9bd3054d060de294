/*
 * Gives screen readers access to line edits and plain text edits: their text, caret, selection,
 * geometry and editing. A factory handed to Qt makes one of two classes by the widget's class
 * name. Their common base settles the states and sends deletion and insertion through
 * replaceText(), while each class maps offsets to its own widget's calls. The objects hold no copy
 * of the text, so the widget stays the one source of truth. Offsets from a reader may lie outside
 * the text and are clamped before they are used to select or edit.
 */
#include "ui/accessible_text_boxes.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

#include "ui/accessible_text.h"

namespace {

// A box the user types in: its text, caret and selection, and editing by a
// screen reader where the box is not read-only.
class AccessibleTextBox : public AccessibleText, public QAccessibleEditableTextInterface {
public:
    using AccessibleText::AccessibleText;

    // Adds the editing interface and leaves the others to the base. It is offered for a read-only
    // box too, where replaceText() refuses the change.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return AccessibleText::interface_cast(type);
    }

    // The value is the text as shown, so a password is read as its stars. The placeholder serves
    // as description only when the widget has none of its own.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return shownText();
        }
        QString said = QAccessibleWidget::text(t);
        if (said.isEmpty() && t == QAccessible::Description) {
            said = placeholder();
        }
        return said;
    }
    using AccessibleText::text;

    // The two flags are set as opposites from one question, so they cannot disagree.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !readOnly();
        s.readOnly = readOnly();
        s.selectableText = true;
        return s;
    }

    // Deleting is replacing with nothing and inserting is replacing an empty range, so the
    // read-only check and the clamping are needed in replaceText() alone.
    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }

protected:
    // Asked of the widget at each call, since a box can change while its interface lives.
    virtual bool readOnly() const = 0;
    virtual QString placeholder() const = 0;
};

// A single line: one selection at most, and a shown text that can differ from the real one in a
// password box.
class AccessibleLineEdit : public AccessibleTextBox {
public:
    explicit AccessibleLineEdit(QLineEdit* edit)
        : AccessibleTextBox(edit, QAccessible::EditableText) {}

    QString shownText() const override {
        // A password is its stars; NoEcho shows nothing.
        return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : edit()->displayText();
    }

    // Every echo mode but Normal counts as a password, NoEcho included.
    QAccessible::State state() const override {
        QAccessible::State s = AccessibleTextBox::state();
        s.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        return s;
    }

    // The offsets are zeroed first, so an index other than 0 or a box without a selection yields
    // an empty range.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override { edit()->deselect(); }
    // QLineEdit wants a start and a length, so the end is turned into one. In "Hello" the range
    // (1, 9) becomes start 1 and length 4. The index is ignored, as there is one selection at
    // most.
    void setSelection(int, int startOffset, int endOffset) override {
        const int length = characterCount();
        const int start = std::clamp(startOffset, 0, length);
        edit()->setSelection(start, std::clamp(endOffset, start, length) - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    QRect characterRect(int offset) const override {
        // Measured from the caret, which knows how far the text is scrolled.
        const QString shown = shownText();
        const QFontMetrics metrics(edit()->font());
        const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // The caret's place plus the distance from it to the offset. With characters 10 wide and
        // the caret at offset 5 drawn at x = 40, offset 2 lies at 40 + 20 - 50 = 10.
        const int x = caret.x() + metrics.horizontalAdvance(shown.left(offset)) -
                      metrics.horizontalAdvance(shown.left(edit()->cursorPosition()));
        return {edit()->mapToGlobal(QPoint(x, caret.y())),
                QSize(metrics.horizontalAdvance(shown.mid(offset, 1)), caret.height())};
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = edit()->mapFromGlobal(point);
        return edit()->rect().contains(local) ? edit()->cursorPositionAt(local) : -1;
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // The end goes first and the start last: each move scrolls its place into view, so the
        // start is sure to be visible and the caret rests there.
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }

    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (readOnly()) {
            return;
        }
        // Measured on the real text and not the shown one, which is empty under NoEcho. In
        // "Hello", replacing 1 to 3 with "i" gives "Hilo".
        const int length = static_cast<int>(edit()->text().size());
        const int start = std::clamp(startOffset, 0, length);
        const int end = std::clamp(endOffset, start, length);
        edit()->setText(edit()->text().replace(start, end - start, text));
    }

protected:
    bool readOnly() const override { return edit()->isReadOnly(); }
    QString placeholder() const override { return edit()->placeholderText(); }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
};

// Several lines, wrapped by the box. Offsets into the plain text serve as document positions,
// since each paragraph break counts as one character in both.
class AccessiblePlainTextEdit : public AccessibleTextBox {
public:
    explicit AccessiblePlainTextEdit(QPlainTextEdit* edit)
        : AccessibleTextBox(edit, QAccessible::EditableText) {}

    QString shownText() const override { return edit()->document()->toPlainText(); }

    QAccessible::State state() const override {
        QAccessible::State s = AccessibleTextBox::state();
        s.multiLine = true;
        return s;
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = edit()->textCursor();
        if (selectionIndex == 0 && cursor.hasSelection()) {
            *startOffset = cursor.selectionStart();
            *endOffset = cursor.selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override {
        // textCursor() returns a copy, so a change shows only once it is set back.
        QTextCursor cursor = edit()->textCursor();
        cursor.clearSelection();
        edit()->setTextCursor(cursor);
    }
    void setSelection(int, int startOffset, int endOffset) override {
        // The anchor stays at the start and the caret goes to the end. An end before the start
        // selects backwards, where the line edit would select nothing.
        QTextCursor cursor = cursorAt(startOffset);
        cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
        edit()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return edit()->textCursor().position(); }
    void setCursorPosition(int position) override { edit()->setTextCursor(cursorAt(position)); }

    QRect characterRect(int offset) const override {
        // The rectangle is in the viewport's coordinates, already scrolled, so the viewport and
        // not the box maps it to the screen.
        const QRect caret = edit()->cursorRect(cursorAt(offset));
        const QFontMetrics metrics(edit()->font());
        const int width = metrics.horizontalAdvance(shownText().mid(offset, 1));
        return {edit()->viewport()->mapToGlobal(caret.topLeft()), QSize(width, caret.height())};
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = edit()->viewport()->mapFromGlobal(point);
        // Checked first because cursorForPosition gives the nearest position even for a point
        // outside.
        if (!edit()->viewport()->rect().contains(local)) {
            return -1;
        }
        return edit()->cursorForPosition(local).position();
    }
    void scrollToSubstring(int startIndex, int) override { setCursorPosition(startIndex); }

    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (readOnly()) {
            return;
        }
        // Works on a cursor of its own, so the user's selection is not the one replaced. Inserting
        // over the selected range replaces it and stays in the undo history.
        QTextCursor cursor = cursorAt(startOffset);
        cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
        cursor.insertText(text);
    }

protected:
    bool readOnly() const override { return edit()->isReadOnly(); }
    QString placeholder() const override { return edit()->placeholderText(); }

    // The lines as the box wraps them; a paragraph is what ends in a line break.
    textUnits::Layout layout() const override {
        textUnits::Layout units;
        units.lineStarts.clear();
        units.paragraphStarts.clear();
        for (QTextBlock block = edit()->document()->begin(); block.isValid();
             block = block.next()) {
            units.paragraphStarts.push_back(block.position());
            const QTextLayout* lines = block.layout();
            const int count = lines ? lines->lineCount() : 0;
            // A block not laid out yet has no lines, so it counts as one line that starts where
            // the block does.
            if (count == 0) {
                units.lineStarts.push_back(block.position());
            }
            for (int i = 0; i < count; ++i) {
                // A line's start is counted from its block: a block at 12 whose second line starts
                // at 8 gives 20.
                units.lineStarts.push_back(block.position() + lines->lineAt(i).textStart());
            }
        }
        // With no block found the default layout is put back, in place of two empty lists.
        if (units.paragraphStarts.empty()) {
            units = {};
        }
        return units;
    }

private:
    QPlainTextEdit* edit() const { return static_cast<QPlainTextEdit*>(widget()); }
    // QTextCursor does not move to a position outside the document, so offsets are brought into
    // range first.
    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
    QTextCursor cursorAt(int offset) const {
        QTextCursor cursor(edit()->document());
        cursor.setPosition(clamped(offset));
        return cursor;
    }
};

// Qt tries the object's class name and then those of its base classes, so a subclass of QLineEdit
// arrives here under that key as well. The key is what makes the cast hold. A null answer leaves
// the object to Qt's other factories, and Qt takes ownership of an interface returned.
QAccessibleInterface* textBoxFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("QLineEdit")) {
        return new AccessibleLineEdit(static_cast<QLineEdit*>(object));
    }
    if (key == QLatin1String("QPlainTextEdit")) {
        return new AccessiblePlainTextEdit(static_cast<QPlainTextEdit*>(object));
    }
    return nullptr;
}

}  // namespace

void installAccessibleTexts() {
    // The static is set up once, so a second call does not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(textBoxFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
