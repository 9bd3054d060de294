// The text of every box as a screen reader asks for it: each unit at, before
// and after every offset, the end of the text included, and attribute runs
// over every character. Qt 6.4's own answer for a word at the end never came.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <memory>

#include "ui/accessible_text_boxes.h"

namespace {

// Puts one-line, password and multi-line boxes behind Qt's accessibility interface and compares
// what it answers with the text the box holds. A parameterised sweep asks for units at, before and
// after offsets from one below the start to one past the end; the later tests pin exact words,
// lines, edits and password hiding to known strings. Each test calls installAccessibleTexts()
// before it queries a box, because Qt keeps the interface it first makes for an object and would
// go on handing that one out. Interfaces belong to Qt and are not deleted here.
QAccessibleTextInterface* textOf(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->textInterface() : nullptr;
}

// NoBoundary belongs in the list too: it takes the whole text as a single unit, so the walk below
// ends after its first answer.
const QAccessible::TextBoundaryType kUnits[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

// The parameter is the kind of box, as makeBox() numbers them, and the text in UTF-8.
class EveryOffset : public ::testing::TestWithParam<std::tuple<int, const char*>> {
protected:
    void SetUp() override { installAccessibleTexts(); }
    // Owned by the fixture, so the box outlives the test body and the text interface taken from it
    // stays valid there.
    std::unique_ptr<QWidget> widget;
};

// 0 a one-line box, 1 a password box, 2 the multi-line editor, wrapping.
QWidget* makeBox(int kind, const QString& text) {
    if (kind == 2) {
        auto* edit = new QPlainTextEdit;
        // Narrow enough for longer texts to wrap. A hidden widget gets its resize event only when
        // shown, so show() has to follow for the lines to be laid out at this width.
        edit->resize(120, 200);
        edit->setPlainText(text);
        edit->show();
        return edit;
    }
    auto* edit = new QLineEdit(text);
    if (kind == 1) {
        edit->setEchoMode(QLineEdit::Password);
    }
    return edit;
}

// The checks build on each other: the whole text is settled first, then serves as the measure for
// each later answer, which has to equal the slice of it between the reported start and end.
TEST_P(EveryOffset, AnswersEachUnitWithinTheTextAndTheRunsCoverIt) {
    const auto [kind, utf8] = GetParam();
    widget.reset(makeBox(kind, QString::fromUtf8(utf8)));
    QAccessibleTextInterface* text = textOf(widget.get());
    ASSERT_NE(text, nullptr);
    const int length = text->characterCount();
    const QString whole = text->text(0, length);
    if (kind == 1) {
        // The stars the box shows, never the password.
        EXPECT_EQ(whole, static_cast<QLineEdit*>(widget.get())->displayText());
        // One mask character stands for each character typed, so offsets mean the same in the
        // masked text as in the real one.
        EXPECT_EQ(length, QString::fromUtf8(utf8).size());
    } else {
        EXPECT_EQ(whole, QString::fromUtf8(utf8));
    }
    for (QAccessible::TextBoundaryType unit : kUnits) {
        // The walk from the start by "after" gives the text back piece by piece.
        QString walked;
        // These carry the walk: each call starts from the unit last found and overwrites both with
        // the next one. With an empty text end stays 0, equal to length, and the loop is not
        // entered.
        int start = 0;
        int end = 0;
        walked += text->textAtOffset(0, unit, &start, &end);
        // The step limit stops a walk that no longer advances, which would otherwise never end. No
        // unit is shorter than one character, so length steps are enough: "a\n" by characters
        // gives "a" at 0 to 1, then "\n" at 1 to 2, and stops.
        for (int steps = 0; end < length && steps <= length; ++steps) {
            walked += text->textAfterOffset(start, unit, &start, &end);
        }
        EXPECT_EQ(walked, whole) << unit;
        // One offset beyond either end is asked for as well, -1 to 5 for "Test". Those have no
        // unit of their own, but the range reported must still lie inside the text.
        for (int offset = -1; offset <= length + 1; ++offset) {
            const QString at = text->textAtOffset(offset, unit, &start, &end);
            ASSERT_TRUE(0 <= start && start <= end && end <= length) << unit << " " << offset;
            EXPECT_EQ(at, whole.mid(start, end - start));
            // Inside the text the unit must contain the offset, which also rules out an empty
            // answer: the word at 2 in "Test" may be 0 to 4, but not 2 to 2.
            if (offset >= 0 && offset < length) {
                EXPECT_TRUE(start <= offset && offset < end) << unit << " " << offset;
            } else if (unit != QAccessible::CharBoundary && offset == length && length > 0) {
                // The unit a reader at the end has just passed, or the empty
                // line after a last line break.
                const bool emptyLastLine =
                    (unit == QAccessible::LineBoundary || unit == QAccessible::ParagraphBoundary) &&
                    kind == 2 && whole.endsWith(QLatin1Char('\n'));
                // For "a\n" in the editor, the line at offset 2 is the empty one from 2 to 2,
                // while the word there must be non-empty and end at 2. A one-line box has no such
                // last line, so it is held to the non-empty answer.
                EXPECT_EQ(end, length) << unit;
                EXPECT_EQ(start < end, !emptyLastLine) << unit;
            }
            // Before and after are held only to the bounds and the matching slice here. That
            // neighbouring units join without gap or overlap is shown by the walk above.
            const QString before = text->textBeforeOffset(offset, unit, &start, &end);
            ASSERT_TRUE(0 <= start && start <= end && end <= length) << unit << " " << offset;
            EXPECT_EQ(before, whole.mid(start, end - start));
            const QString after = text->textAfterOffset(offset, unit, &start, &end);
            ASSERT_TRUE(0 <= start && start <= end && end <= length) << unit << " " << offset;
            EXPECT_EQ(after, whole.mid(start, end - start));
        }
    }
    for (int offset = 0; offset < length; ++offset) {
        // Starting from -1 makes a call that leaves the range untouched fail, since no offset is
        // below an end of -1.
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        EXPECT_TRUE(start <= offset && offset < end) << offset;
    }
}

// Three kinds by seven texts give 21 cases, among them the empty text, doubled spaces, an empty
// line and a closing line break.
INSTANTIATE_TEST_SUITE_P(
    Boxes, EveryOffset,
    ::testing::Combine(::testing::Values(0, 1, 2),
                       ::testing::Values("0501234567", "Test", "", "Привет, мир! Как дела?",
                                         "  два  пробела ", "строка\nвторая\n\nпосле пустой",
                                         "a\n")));

TEST(AccessibleText, ReadsTheNumberTheWordsAndTheLinesWhole) {
    installAccessibleTexts();
    QLineEdit number(QStringLiteral("0501234567"));
    QAccessibleTextInterface* text = textOf(&number);
    int start = 0;
    int end = 0;
    // The first digit, a middle one, the last, and the end of the text just past it.
    for (int offset : {0, 5, 9, 10}) {
        EXPECT_EQ(text->textAtOffset(offset, QAccessible::WordBoundary, &start, &end),
                  QStringLiteral("0501234567"));
    }
    EXPECT_EQ(text->textAtOffset(9, QAccessible::CharBoundary, &start, &end), QStringLiteral("7"));
    // No character lies at the end, so the answer is empty and placed at 10, unlike the word asked
    // for at the same offset.
    EXPECT_EQ(text->textAtOffset(10, QAccessible::CharBoundary, &start, &end), QString());
    EXPECT_EQ(start, 10);

    QPlainTextEdit editor;
    editor.setPlainText(QStringLiteral("Привет, мир\nвторая строка"));
    text = textOf(&editor);
    // A word runs to the start of the next, as the desktop's own boxes give it.
    EXPECT_EQ(text->textAtOffset(3, QAccessible::WordBoundary, &start, &end),
              QStringLiteral("Привет, "));
    // The first word covers 0 to 8 with its comma and space; the next runs from 8 to 12, where the
    // second line begins, and so takes the line break along.
    EXPECT_EQ(text->textAfterOffset(3, QAccessible::WordBoundary, &start, &end),
              QStringLiteral("мир\n"));
    EXPECT_EQ(text->textAtOffset(2, QAccessible::LineBoundary, &start, &end),
              QStringLiteral("Привет, мир\n"));
    EXPECT_EQ(text->textAtOffset(15, QAccessible::LineBoundary, &start, &end),
              QStringLiteral("вторая строка"));
    // 25 is the length of the text: 12 characters with the line break, then 13. The end still
    // belongs to the last line.
    EXPECT_EQ(text->textAtOffset(25, QAccessible::LineBoundary, &start, &end),
              QStringLiteral("вторая строка"));
}

TEST(AccessibleText, ReadsTheEditorsLinesAsItWrapsThem) {
    installAccessibleTexts();
    QPlainTextEdit editor;
    editor.resize(120, 200);
    // Twenty times six characters put the line break at 120, far more than fits on one line of a
    // box 120 pixels wide.
    editor.setPlainText(QString(QStringLiteral("слово ")).repeated(20) + QStringLiteral("\nконец"));
    editor.show();
    QAccessibleTextInterface* text = textOf(&editor);
    const QString whole = text->text(0, text->characterCount());
    int start = 0;
    int end = 0;
    const QString first = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    // A wrapped line, broken between words.
    EXPECT_EQ(start, 0);
    EXPECT_GT(end, 0);
    EXPECT_LT(end, whole.indexOf(QLatin1Char('\n')));
    EXPECT_TRUE(first.endsWith(QLatin1Char(' '))) << first.toStdString();
    const QString second = text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end);
    // The first line starts at 0, so its size is also the offset where the second must begin.
    EXPECT_EQ(start, first.size());
    EXPECT_TRUE(second.startsWith(QStringLiteral("слово"))) << second.toStdString();
    // A paragraph runs to its line break.
    EXPECT_EQ(text->textAtOffset(0, QAccessible::ParagraphBoundary, &start, &end),
              whole.left(whole.indexOf(QLatin1Char('\n')) + 1));
    EXPECT_EQ(text->textAtOffset(text->characterCount(), QAccessible::LineBoundary, &start, &end),
              QStringLiteral("конец"));
}

TEST(AccessibleText, EditsTheBoxAndKeepsAPasswordHidden) {
    installAccessibleTexts();
    QLineEdit number(QStringLiteral("0501234567"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&number);
    // The end offset is exclusive: 0 to 3 replaces "050" and leaves "1234567" in place.
    iface->editableTextInterface()->replaceText(0, 3, QStringLiteral("067"));
    EXPECT_EQ(number.text(), QStringLiteral("0671234567"));
    // An end past the text is cut to its length, so only the last two of the ten digits go.
    iface->editableTextInterface()->deleteText(8, 100);
    EXPECT_EQ(number.text(), QStringLiteral("06712345"));
    // Read-only holds against edits made through accessibility too, and the text stays as it was.
    number.setReadOnly(true);
    iface->editableTextInterface()->insertText(0, QStringLiteral("x"));
    EXPECT_EQ(number.text(), QStringLiteral("06712345"));

    QLineEdit password(QStringLiteral("secret"));
    password.setEchoMode(QLineEdit::Password);
    iface = QAccessible::queryAccessibleInterface(&password);
    EXPECT_TRUE(iface->state().passwordEdit);
    // The value and the text interface are two separate ways to the content, so both are checked
    // for the password.
    EXPECT_FALSE(iface->text(QAccessible::Value).contains(QStringLiteral("secret")));
    EXPECT_FALSE(iface->textInterface()->text(0, -1).contains(QStringLiteral("secret")));

    QPlainTextEdit editor;
    iface = QAccessible::queryAccessibleInterface(&editor);
    iface->editableTextInterface()->insertText(0, QStringLiteral("Привет"));
    // Offset 6 is the end of "Привет", so inserting there appends.
    iface->editableTextInterface()->insertText(6, QStringLiteral(", мир"));
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("Привет, мир"));
    EXPECT_TRUE(iface->state().multiLine);
}

}  // namespace
