/*
 * Drives the add and change dialog of the phone book, mostly through key presses and clicks, and
 * checks what reaches the grid and the file. A test starts from the bytes of a book file and works
 * in nested callbacks: the outer one runs with the book open, the inner one with the entry dialog
 * open as well. Checks on the stored row and the emptied boxes follow the inner callback, when the
 * entry is over. Checks on the file follow the outer one, since the book is written when it
 * closes.
 */
#include "phonebook/addphone.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "phonebook/phone_book_forms.h"

namespace {

class EntryDialog : public PhoneBookForms {
protected:
    // Replaces the text of the box. typeText adds to what is already there, so the old text is
    // selected and deleted first.
    static void type(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        typeText(edit, text);
    }
    QStringList boxes() const {
        return {add->edName->text(), add->edTel->text(), add->edEmail->text()};
    }
};

TEST_F(EntryDialog, OkNeedsANameOfMoreThanBlanks) {
    start(kBlankRecord);
    throughBook([&] {
        throughEntry(book->sbStatic, [&] {
            EXPECT_EQ(add->windowTitle(), QStringLiteral("Добавить"));
            EXPECT_EQ(boxes(), (QStringList{"", "", ""}));
            EXPECT_EQ(add->focusWidget(), add->edName);
            EXPECT_FALSE(add->BitBtn1->isEnabled());
            typeText(add->edName, QStringLiteral("   "));
            EXPECT_FALSE(add->BitBtn1->isEnabled());
            // Return on a disabled OK confirms nothing.
            QTest::keyClick(add->edName, Qt::Key_Return);
            EXPECT_TRUE(add->isVisible());
            // The letter lands after the three blanks, so the name is now "   Я"; one character
            // that is not a blank is enough for OK.
            typeText(add->edName, QStringLiteral("Я"));
            EXPECT_TRUE(add->BitBtn1->isEnabled());
            type(add->edTel, QStringLiteral("0501234567"));
            QTest::keyClick(add->edTel, Qt::Key_Return);
            EXPECT_FALSE(add->isVisible());
        });
        // Stored as typed, blanks included; the boxes are emptied for the next Add.
        EXPECT_EQ(rowText(1), QStringLiteral("   Я|0501234567|"));
        // The blank slot moved down from row 1 when the contact took its place.
        EXPECT_EQ(rowText(2), QStringLiteral("||"));
        EXPECT_EQ(boxes(), (QStringList{"", "", ""}));
        EXPECT_FALSE(add->BitBtn1->isEnabled());
        click(book->sbExit);
    });
    EXPECT_EQ(bookFile(), contact("   Я", "0501234567") + kBlankRecord);
}

TEST_F(EntryDialog, ACancelledAddKeepsWhatWasTyped) {
    start(kBlankRecord);
    throughBook([&] {
        throughEntry(book->sbStatic, [&] {
            type(add->edName, QStringLiteral("Anna"));
            type(add->edEmail, QStringLiteral("anna@mail.ua"));
            click(add->BitBtn2);
        });
        // Count includes the blank slot, so 1 means that no contact was stored.
        EXPECT_EQ(book->book().Count, 1);
        throughEntry(book->sbStatic, [&] {
            EXPECT_EQ(boxes(), (QStringList{"Anna", "", "anna@mail.ua"}));
            // The name kept from the cancelled Add enables OK without any typing.
            EXPECT_TRUE(add->BitBtn1->isEnabled());
            click(add->BitBtn1);
        });
        EXPECT_EQ(rowText(1), QStringLiteral("Anna||anna@mail.ua"));
        click(book->sbExit);
    });
}

TEST_F(EntryDialog, AChangeShowsTheContactAndStoresTheEdit) {
    start(contact("Anna", "1", "a@x") + contact("Boris", "2", "b@x") + kBlankRecord);
    throughBook([&] {
        // The change works on the selected row; without this click it would open on row 1.
        clickRow(2);
        throughEntry(book->sbClear, [&] {
            EXPECT_EQ(add->windowTitle(), QStringLiteral("Правка"));
            EXPECT_EQ(boxes(), (QStringList{"Boris", "2", "b@x"}));
            EXPECT_TRUE(add->BitBtn1->isEnabled());
            type(add->edTel, QStringLiteral("0670000000"));
            click(add->BitBtn1);
        });
        EXPECT_EQ(rowText(2), QStringLiteral("Boris|0670000000|b@x"));
        EXPECT_EQ(boxes(), (QStringList{"", "", ""}));
        // Whatever came before, an Add reads "Добавить".
        throughEntry(book->sbStatic, [&] {
            EXPECT_EQ(add->windowTitle(), QStringLiteral("Добавить"));
            click(add->BitBtn2);
        });
        click(book->sbExit);
    });
    EXPECT_EQ(bookFile(),
              contact("Anna", "1", "a@x") + contact("Boris", "0670000000", "b@x") + kBlankRecord);
}

// Opening a change counts as a change: the book is written even when nothing was.
TEST_F(EntryDialog, ACancelledChangeStoresNothingButTheBookIsWritten) {
    const std::string file = contact("Anna", "1", "a@x") + kBlankRecord;
    start(file + kBlankRecord);  // a second blank record, which the close drops
    throughBook([&] {
        throughEntry(book->sbClear, [&] {
            type(add->edName, QStringLiteral("Other"));
            click(add->BitBtn2);
        });
        EXPECT_EQ(rowText(1), QStringLiteral("Anna|1|a@x"));
        // Unlike a cancelled Add, a cancelled change empties the boxes, so its texts do not turn
        // up in the next Add.
        EXPECT_EQ(boxes(), (QStringList{"", "", ""}));
        EXPECT_TRUE(book->book().Modified);
        book->close();
    });
    // Had the close not written the book, the second blank record would still be in the file.
    EXPECT_EQ(bookFile(), file);
}

TEST_F(EntryDialog, LongTextsAreCutByTheStore) {
    start(kBlankRecord);
    throughBook([&] {
        throughEntry(book->sbStatic, [&] {
            add->edName->setText(QString(75, 'n'));
            add->edTel->setText(QString(40, '7'));
            add->edEmail->setText(QString(40, 'e'));
            click(add->BitBtn1);
        });
        // Of the 75 characters of the name 60 are kept, and of the 40 in the phone and in the
        // e-mail 30 each.
        EXPECT_EQ(rowText(1), QString(60, 'n') + "|" + QString(30, '7') + "|" + QString(30, 'e'));
        click(book->sbExit);
    });
}

}  // namespace
