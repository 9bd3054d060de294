/*
 * Drives the number box of a shown main window with key events and checks text, selection and
 * caret after them. The history file is written before the window starts, and its entries are what
 * the box completes from. A suggestion comes when a key is released, so a full click types and
 * completes, while a press alone only types.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "app/smsmain.h"
#include "common/file_io.h"
#include "support/input.h"
#include "support/window_test.h"

namespace {

// The number box of a main window started with a history file.
class NumberBox : public WindowTest<&Program::fmMain> {
protected:
    QLineEdit* startWith(const std::string& history) {
        fixture.writeData("telephone.dat", history);
        main = &start();
        main->show();
        main->edTel->setFocus();
        return main->edTel;
    }
    // The caret is expected at the end of a selection: after 5 becomes 512 it stands at 3, though
    // the selection starts at 1.
    static void expectBox(const QLineEdit* box, const QString& text, const QString& selected,
                          int caret) {
        EXPECT_EQ(box->text(), text);
        EXPECT_EQ(box->selectedText(), selected);
        EXPECT_EQ(box->cursorPosition(), caret);
    }

    TfmMain* main = nullptr;
};

TEST_F(NumberBox, TypingOffersTheRestAndEnterAcceptsIt) {
    QLineEdit* box = startWith("700\r\n519\r\n512\r\n");
    QTest::keyClick(box, '5');
    expectBox(box, "512", "12", 3);
    EXPECT_EQ(box->selectionStart(), 1);
    // The typed 1 replaces the selected 12, which leaves 51, and the release completes that to 512
    // again with only the 2 selected.
    QTest::keyClick(box, '1');
    expectBox(box, "512", "2", 3);
    QTest::keyClick(box, Qt::Key_Return);
    expectBox(box, "512", "", 3);
}

TEST_F(NumberBox, OnlyTheFirstEntryNotLessThanTheRunIsTried) {
    QLineEdit* box = startWith("512\r\n519\r\n700\r\n");
    typeText(box, "59");
    // The first entry not less than 59 is 700, which does not begin with 59. The search goes no
    // further.
    expectBox(box, "59", "", 2);
}

TEST_F(NumberBox, BackspaceDropsTheSuggestionAndDeleteOffersItAgain) {
    QLineEdit* box = startWith("512\r\n519\r\n700\r\n");
    QTest::keyClick(box, '5');
    QTest::keyClick(box, Qt::Key_Backspace);
    expectBox(box, "5", "", 1);
    QTest::keyClick(box, Qt::Key_Delete);
    expectBox(box, "512", "12", 3);
    // Delete removes the selected 12 and its release offers it again, so the box looks unchanged.
    QTest::keyClick(box, Qt::Key_Delete);
    expectBox(box, "512", "12", 3);
}

TEST_F(NumberBox, NothingIsOfferedWithTheCaretBeforeADigit) {
    QLineEdit* box = startWith("512\r\n519\r\n5129\r\n700\r\n");
    typeText(box, "59");
    QTest::keyClick(box, Qt::Key_Left);
    expectBox(box, "59", "", 1);
    // The 1 goes between 5 and 9. The run 51 would lead to 512, but the caret stands before a
    // digit, so 519 stays as typed.
    QTest::keyClick(box, '1');
    expectBox(box, "519", "", 2);
}

TEST_F(NumberBox, ASignEndsTheRun) {
    QLineEdit* box = startWith("512\r\n5551\r\n+5559\r\n");
    QTest::keyClick(box, '+');
    expectBox(box, "+", "", 1);
    typeText(box, "555");
    // The run is 555 without the plus, so 5551 is found and not +5559, although the box now begins
    // like that entry.
    expectBox(box, "+5551", "1", 5);
}

TEST_F(NumberBox, TypedLettersKeepTheirCase) {
    QLineEdit* box = startWith("512\r\nabc1\r\n");
    typeText(box, "AB");
    expectBox(box, "ABc1", "c1", 4);
    EXPECT_EQ(box->selectionStart(), 2);
}

TEST_F(NumberBox, AHeldKeyCompletesOnceItIsReleased) {
    QLineEdit* box = startWith("555\r\n");
    QTest::sendKeyEvent(QTest::Press, box, Qt::Key_5, '5', Qt::NoModifier);
    // The last argument marks this release as an automatic repeat. Nothing is offered for it; the
    // second press makes 55, and the real release completes that to 555.
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"), true);
    QCoreApplication::sendEvent(box, &repeat);
    QTest::sendKeyEvent(QTest::Press, box, Qt::Key_5, '5', Qt::NoModifier);
    expectBox(box, "55", "", 2);
    QTest::sendKeyEvent(QTest::Release, box, Qt::Key_5, '5', Qt::NoModifier);
    expectBox(box, "555", "5", 3);
}

TEST_F(NumberBox, ANumberIsRememberedOnceWhateverItsLetterCase) {
    QLineEdit* box = startWith("512\r\n");
    // Five calls add two entries: ab1 in its first spelling and one empty number.
    for (const char* number : {"ab1", "AB1", "ab1", "", ""}) {
        box->setText(number);
        main->RememberNumber();
    }
    box->clear();
    typeText(box, "A");
    // The typed capital stays in the box and only b1 comes from the history.
    expectBox(box, "Ab1", "b1", 3);
    main->close();
    // The file is in sorted order, with the empty number first as an empty line.
    EXPECT_EQ(fileio::readFile(fixture.dataFile("telephone.dat")), "\r\n512\r\nab1\r\n");
}

}  // namespace
