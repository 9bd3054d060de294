/*
 * Drives the phone book window with simulated clicks and checks the grid, the main window's number
 * box, the reports shown and the book file on disk. A test first calls start() with the file's
 * records, since the window pointers are null until then. It then passes a body to throughBook,
 * which opens the book from the main window and runs the body while the book is up. The bodies end
 * by closing the book, by button, close box, session end or double click. What the close wrote is
 * checked after throughBook returns.
 */
#include "phonebook/phonbook.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QToolButton>

#include "phonebook/phone_book_forms.h"

namespace {

// The window's controls at hand without opening it.
class PhoneBookWindow : public PhoneBookForms {
protected:
    // Hides the base's start() rather than overriding it. The controls have to be made here
    // because some tests read the grid and buttons before the book has been shown.
    void start(const std::string& bookFile) {
        PhoneBookForms::start(bookFile);
        book->ensureControls();
    }
};

TEST_F(PhoneBookWindow, ShowsTheBookAsDesigned) {
    start(contact("Anna", "0501234567", "anna@mail.ua") + kBlankRecord);
    EXPECT_EQ(book->windowTitle(), QStringLiteral("Телефонная книга"));
    QStringList captions;
    // The buttons' names do not match what they do, and the other tests click them by name:
    // sbStatic adds, sbAbout deletes, sbClear changes and sbSeting searches.
    for (QToolButton* b : {book->sbStatic, book->sbAbout, book->sbClear, book->sbSeting,
                           book->sbSendChosen, book->sbExit}) {
        captions << b->text();
    }
    EXPECT_EQ(captions, (QStringList{"добавить", "удалить", "изменить", "поиск",
                                     "Отправить выбранным", "Выход"}));
    EXPECT_EQ(book->sgTable->columnCount(), 3);
    // The contact and the blank slot: a screen reader counts what the book holds.
    EXPECT_EQ(book->sgTable->rowCount(), 2);
    EXPECT_EQ(book->sgTable->horizontalHeaderItem(2)->text(),
              QStringLiteral("Адрес электронной почты"));
    EXPECT_EQ(book->sgTable->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(book->sgTable->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(rowText(1), QStringLiteral("Anna|0501234567|anna@mail.ua"));
    // Rows count from 1 here, and a blank slot is three empty cells joined by two bars.
    EXPECT_EQ(rowText(2), QStringLiteral("||"));
    // Wider than 508 by "Отправить выбранным", which stands before "Выход".
    EXPECT_EQ(book->frameGeometry().width(), 508 + 168);
    // The two buttons adjoin: 401 + 168 = 569, the left edge of sbExit.
    EXPECT_EQ(book->sbSendChosen->geometry(), QRect(401, 3, 168, 25));
    EXPECT_EQ(book->sbExit->geometry(), QRect(569, 3, 97, 25));
    EXPECT_EQ(book->sgTable->selectionMode(), QAbstractItemView::ExtendedSelection);
}

// The columns fill the room beside the scroll bar, equally while each caption fits its share.
TEST_F(PhoneBookWindow, ColumnsFollowTheWindowsWidth) {
    start(kBlankRecord);
    throughBook([&] {
        QTableWidget* table = book->sgTable;
        // Three equal whole-pixel widths can leave up to two pixels over, so a sum slightly below
        // the room passes. For a room of 500, 3 * 166 = 498 lies above 497 and counts as filled.
        auto filled = [&] {
            int sum = 0;
            for (int column = 0; column < 3; ++column) {
                sum += table->columnWidth(column);
            }
            const int room = table->viewport()->width();
            return sum <= room && sum > room - 3;
        };
        EXPECT_TRUE(filled());
        EXPECT_EQ(table->columnWidth(0), table->columnWidth(2));
        table->setColumnWidth(1, 50);  // as dragged by the user
        // resize() sets the size without the window frame, so the frame's own width is taken off
        // first to make the whole window 300 wide.
        int frame = book->frameGeometry().width() - book->width();
        book->resize(300 - frame, 300);
        ASSERT_EQ(book->frameGeometry().width(), 300);
        EXPECT_TRUE(filled());
        // Equal widths here also show that the resize discarded the dragged 50. The third column
        // is left out of the comparison because at this width its caption may need more than a
        // third of the room.
        EXPECT_EQ(table->columnWidth(0), table->columnWidth(1));
        EXPECT_GE(table->columnWidth(2), table->horizontalHeader()->sectionSizeHint(2))
            << "the e-mail caption cut";
        click(book->sbExit);
    });
}

TEST_F(PhoneBookWindow, DeleteClosesTheGapAndTheCloseWritesTheBook) {
    start(contact("A", "1") + contact("B", "2") + contact("C", "3") + kBlankRecord);
    throughBook([&] {
        // Deletes B, the middle contact. C moves up from row 3 to row 2, the blank slot follows to
        // row 3, and the selection stays on row 2, which now holds C.
        clickRow(2);
        click(book->sbAbout);
        EXPECT_EQ(rowText(1), QStringLiteral("A|1|"));
        EXPECT_EQ(rowText(2), QStringLiteral("C|3|"));
        EXPECT_EQ(rowText(3), QStringLiteral("||"));
        EXPECT_EQ(book->selectedRow(), 2);
        click(book->sbExit);
    });
    EXPECT_EQ(bookFile(), contact("A", "1") + contact("C", "3") + kBlankRecord);
}

TEST_F(PhoneBookWindow, NothingChangedLeavesEveryFileUntouched) {
    start(kBlankRecord);
    auto before = fixture.snapshot();
    throughBook([&] {
        click(book->sbAbout);
        // Count includes the blank slot, so a book without contacts has 1, and deleting on that
        // slot must not bring it to 0.
        EXPECT_EQ(book->book().Count, 1);
        book->close();
    });
    EXPECT_EQ(fixture.snapshot(), before);
}

// Save leaves the book changed: every later close, by whatever way, writes it again.
TEST_F(PhoneBookWindow, OneChangeMakesEveryLaterCloseWrite) {
    start(contact("A", "1") + contact("B", "2") + kBlankRecord);
    throughBook([&] {
        // No row is clicked first, so the delete falls on the row selected at opening: A goes and
        // B stays.
        click(book->sbAbout);
        book->close();  // the close box
    });
    const std::string written = contact("B", "2") + kBlankRecord;
    EXPECT_EQ(bookFile(), written);
    // Overwrites the saved file with a marker. The second visit changes nothing, so the records
    // can return only if that close writes the book again.
    fixture.writeData("DIvore.adr", "elsewhere");
    throughBook([&] { click(book->sbExit); });
    EXPECT_EQ(bookFile(), written);
}

TEST_F(PhoneBookWindow, ASessionEndingWhileTheBookIsOpenWritesIt) {
    start(contact("A", "1") + contact("B", "2") + kBlankRecord);
    throughBook([&] {
        click(book->sbAbout);
        // Emits the application's quit signal by name without ending the event loop. The direct
        // call returns after the directly connected handlers have run, so the window can be
        // checked at once.
        ASSERT_TRUE(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));
        EXPECT_FALSE(book->isVisible());
    });
    EXPECT_EQ(bookFile(), contact("B", "2") + kBlankRecord);
}

// One case of the double-click test: the grid row, counted from 1, and the text the number box
// must then hold. The name becomes the ending of the test's name.
struct Pick {
    const char* name;
    int row;
    QString number;
};

class PhoneBookPick : public PhoneBookForms, public ::testing::WithParamInterface<Pick> {};

// A double click puts the row's phone column into the number box and closes the book.
TEST_P(PhoneBookPick, PutsThePhoneColumnIntoTheNumberBox) {
    start(contact("Anna", "0501234567", "anna@mail.ua") + kBlankRecord);
    // Filled beforehand so that the blank slot's case shows the old number being cleared and not
    // merely an empty box left empty.
    main->edTel->setText(QStringLiteral("0670000000"));
    throughBook([&] {
        // The search window is opened first, because a pick has to close it together with the
        // book.
        click(book->sbSeting);
        EXPECT_TRUE(search->isVisible());
        doubleClickRow(GetParam().row);
        EXPECT_FALSE(book->isVisible());
        EXPECT_FALSE(search->isVisible());
    });
    EXPECT_EQ(main->edTel->text(), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(Rows, PhoneBookPick,
                         ::testing::Values(Pick{"contact", 1, QStringLiteral("0501234567")},
                                           Pick{"blank_slot", 2, QString()}),
                         [](const auto& info) { return std::string(info.param.name); });

// Below the blank slot there is nothing to change or delete.
TEST_F(PhoneBookWindow, RowsPastTheContactsTakeNoChangeOrDelete) {
    start(contact("A", "1") + kBlankRecord);
    throughBook([&] {
        for (int row : {2, 5}) {
            clickRow(row);
            click(book->sbAbout);
            click(book->sbClear);  // would stay open as a modal dialog
            EXPECT_FALSE(add->isVisible());
        }
        EXPECT_EQ(rowText(1), QStringLiteral("A|1|"));
        // The row's text alone would not show a change that wrote the same values back, so the
        // flag is checked too.
        EXPECT_FALSE(book->book().Modified);
        click(book->sbExit);
    });
}

TEST_F(PhoneBookWindow, AFullBookSaysSoAndOpensNoEntry) {
    std::string file;
    // c1 to c99 and the blank slot make 100 records, a full book. The add button must then report
    // this instead of opening the entry window, and Count stays 100.
    for (int i = 1; i <= 99; ++i) {
        file += contact(("c" + std::to_string(i)).c_str());
    }
    start(file + kBlankRecord);
    throughBook([&] {
        click(book->sbStatic);
        EXPECT_FALSE(add->isVisible());
        click(book->sbExit);
    });
    ASSERT_EQ(fixture.reporter.reports.size(), 1u);
    EXPECT_NE(fixture.reporter.reports[0].text.find("99 контактов"), std::string::npos);
    EXPECT_EQ(book->book().Count, 100);
}

TEST_F(PhoneBookWindow, AFileWithMoreThanTheBookHoldsIsToldAtStart) {
    std::string file;
    // One contact more than the 99 that fit, and no blank slot. The report names c100, the one
    // left out, while c99 is kept in the last contact row and the program goes on starting.
    for (int i = 1; i <= 100; ++i) {
        file += contact(("c" + std::to_string(i)).c_str());
    }
    start(file);
    // Stops the test if there is no report, since the next line indexes the list.
    ASSERT_EQ(fixture.reporter.reports.size(), 1u);
    EXPECT_NE(fixture.reporter.reports[0].text.find("«c100»"), std::string::npos);
    EXPECT_FALSE(fixture.session->endRequested);
    EXPECT_EQ(cell(99, 0), QStringLiteral("c99"));
}

TEST_F(PhoneBookWindow, AFailedSaveIsToldAndTheWindowStillCloses) {
    start(contact("A", "1") + kBlankRecord);
    // A folder in the file's place takes no file over it.
    std::filesystem::remove(fixture.dataFile("DIvore.adr"));
    std::filesystem::create_directories(fixture.dataFile("DIvore.adr") / "inside");
    throughBook([&] {
        // The delete gives the close something to save. Without a change nothing would be written,
        // and so nothing reported.
        click(book->sbAbout);
        click(book->sbExit);
    });
    ASSERT_EQ(fixture.reporter.reports.size(), 1u);
    EXPECT_NE(fixture.reporter.reports[0].text.find("Телефонная книга не сохранена"),
              std::string::npos);
    EXPECT_TRUE(book->book().Modified);
}

}  // namespace
