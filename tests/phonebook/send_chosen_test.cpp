// "Отправить выбранным": several contacts chosen, their numbers into the number box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "phonebook/phone_book_forms.h"
#include "ui/status_bar.h"

namespace {

class SendChosen : public PhoneBookForms {
protected:
    void SetUp() override {
        // The fourth contact has no number; the fifth row is the blank slot.
        start(contact("Анна", "0501") + contact("Борис", "0502") + contact("Вера", "0503") +
              contact("Галина") + kBlankRecord);
        main->edTel->setText(QStringLiteral("0670000000"));
    }
    // Through the window system, as a user clicks with the keys held.
    void clickAsUser(QWidget* widget, QPoint at, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(book->windowHandle(), Qt::LeftButton, modifiers, widget->mapTo(book, at));
    }
    void clickRowAsUser(int row, Qt::KeyboardModifiers modifiers = {}) {
        clickAsUser(book->sgTable->viewport(), cellCentre(row), modifiers);
    }
    void clickSendAsUser(Qt::KeyboardModifiers modifiers = {}) {
        clickAsUser(book->sbSendChosen, book->sbSendChosen->rect().center(), modifiers);
    }
    template <typename Inside>
    void throughBookFocused(Inside inside) {
        throughBook([&] {
            // Keys reach the window's shortcuts once it is the active one.
            book->activateWindow();
            ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == book; }));
            book->sgTable->setFocus();
            inside();
            EXPECT_FALSE(book->isVisible()) << "the book stayed open";
        });
    }
};

TEST_F(SendChosen, ByMouseReplacesTheBoxAndWithCtrlAddsEachNumberOnce) {
    throughBookFocused([&] {
        clickRowAsUser(1);
        clickRowAsUser(3, Qt::ControlModifier);
        // Neither a contact without a number nor the blank slot adds one.
        clickRowAsUser(4, Qt::ControlModifier);
        clickRowAsUser(5, Qt::ControlModifier);
        EXPECT_EQ(book->sgTable->selectionModel()->selectedRows().size(), 4);
        clickSendAsUser();
    });
    EXPECT_EQ(main->edTel->text(), QStringLiteral("0501, 0503"));
    EXPECT_EQ(main->sbrStatus->panelText(1), QStringLiteral("2 получателя, 2 SMS"));

    throughBookFocused([&] {
        clickRowAsUser(2);
        clickRowAsUser(3, Qt::ShiftModifier);
        clickSendAsUser(Qt::ControlModifier);
    });
    EXPECT_EQ(main->edTel->text(), QStringLiteral("0501, 0503, 0502"));

    // From the grid's menu.
    throughBookFocused([&] {
        clickRowAsUser(2);
        book->miSendChosen->trigger();
    });
    EXPECT_EQ(main->edTel->text(), QStringLiteral("0502"));
}

TEST_F(SendChosen, ByKeyboardShiftArrowsCtrlSpaceF9AndCtrlF9) {
    throughBookFocused([&] {
        book->selectRow(2);
        QTest::keyClick(book->sgTable, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(book->sgTable, Qt::Key_F9, Qt::ControlModifier);
    });
    EXPECT_EQ(main->edTel->text(), QStringLiteral("0670000000, 0502, 0503"));

    throughBookFocused([&] {
        book->selectRow(1);
        // Ctrl moves without choosing; Ctrl+Space chooses the row it stands on.
        QTest::keyClick(book->sgTable, Qt::Key_Down, Qt::ControlModifier);
        QTest::keyClick(book->sgTable, Qt::Key_Down, Qt::ControlModifier);
        QTest::keyClick(book->sgTable, Qt::Key_Space, Qt::ControlModifier);
        EXPECT_EQ(book->sbSendChosen->toolTip(), QStringLiteral("Отправить выбранным (F9)"));
        QTest::keyClick(book->sgTable, Qt::Key_F9);
    });
    EXPECT_EQ(main->edTel->text(), QStringLiteral("0501, 0503"));

    // Enter on several rows sends to them all; on one it picks as before.
    throughBookFocused([&] {
        book->selectRow(1);
        QTest::keyClick(book->sgTable, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(book->sgTable, Qt::Key_Return);
    });
    EXPECT_EQ(main->edTel->text(), QStringLiteral("0501, 0502"));
    throughBookFocused([&] {
        book->selectRow(3);
        QTest::keyClick(book->sgTable, Qt::Key_Return);
    });
    EXPECT_EQ(main->edTel->text(), QStringLiteral("0503"));
}

// Nothing but rows without a number chosen: the book stays open and the box as it was.
TEST_F(SendChosen, RowsWithoutANumberSendNothing) {
    throughBook([&] {
        book->selectRow(4);
        book->sbSendChosenClick(false);
        EXPECT_TRUE(book->isVisible());
        click(book->sbExit);
    });
    EXPECT_EQ(main->edTel->text(), QStringLiteral("0670000000"));
}

}  // namespace
