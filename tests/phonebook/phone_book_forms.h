#pragma once

#include <QAbstractButton>
#include <QTableWidget>
#include <QTest>
#include <QWindow>
#include <string>

#include "app/program.h"
#include "app/smsmain.h"
#include "common/cp1251.h"
#include "common/file_io.h"
#include "phonebook/addphone.h"
#include "phonebook/logic/phone_book.h"
#include "phonebook/phonbook.h"
#include "phonebook/searchphone.h"
#include "support/input.h"
#include "support/modal.h"
#include "support/program_fixture.h"

// A contact's record as the file holds it; the texts are UTF-8 here.
inline std::string contact(const char* name, const char* tel = "", const char* email = "") {
    return phone_record::encode(
        {cp1251::fromUtf8(name), cp1251::fromUtf8(email), cp1251::fromUtf8(tel)});
}
inline const std::string kBlankRecord(123, '\0');

// The program started over a phone book file, with the main window shown.
class PhoneBookForms : public ::testing::Test {
protected:
    void start(const std::string& bookFile) {
        fixture.writeData("DIvore.adr", bookFile);
        fixture.start();
        main = fixture.program->fmMain();
        book = fixture.program->fmPBook();
        add = fixture.program->fmAdd();
        search = fixture.program->fmSearch();
        main->show();
    }

    // Opens the book by the main window's "Телефон" and runs `inside` while it is up.
    template <typename Inside>
    void throughBook(Inside inside) {
        whileModal(
            *book, [&] { QTest::mouseClick(main->SpeedButton1, Qt::LeftButton); }, inside);
    }
    template <typename Inside>
    void throughEntry(QAbstractButton* opener, Inside inside) {
        whileModal(
            *add, [&] { click(opener); }, inside);
    }

    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Through the window system, which refuses input to a window that a modal one blocks.
    static void clickAsUser(QWidget* widget) {
        QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {},
                          widget->mapTo(widget->window(), widget->rect().center()));
    }
    QPoint cellCentre(int row) const {
        return book->sgTable->visualItemRect(book->sgTable->item(row - 1, 0)).center();
    }
    void clickRow(int row) {
        QTest::mouseClick(book->sgTable->viewport(), Qt::LeftButton, {}, cellCentre(row));
    }
    // Through the window system: a widget alone gets a double click without its press.
    void doubleClickRow(int row) {
        QWidget* viewport = book->sgTable->viewport();
        QTest::mouseDClick(book->windowHandle(), Qt::LeftButton, {},
                           viewport->mapTo(book, cellCentre(row)));
    }
    QString cell(int row, int column) const { return book->sgTable->item(row - 1, column)->text(); }
    // Name, phone and e-mail of a grid row, joined for one comparison.
    QString rowText(int row) const {
        return cell(row, 0) + "|" + cell(row, 1) + "|" + cell(row, 2);
    }
    std::string bookFile() const {
        return fileio::readFile(fixture.dataFile("DIvore.adr")).value_or("<none>");
    }

    ProgramFixture fixture;
    TfmMain* main = nullptr;
    TfmPBook* book = nullptr;
    TfmAdd* add = nullptr;
    TfmSearch* search = nullptr;
};
