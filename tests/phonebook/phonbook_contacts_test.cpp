/*
 * Drives import and export through the phone book form, from the grid's actions to the files and
 * reports they leave. Each test starts the program on given records, replaces the file dialog's
 * answer with a function that can inspect the dialog, and then works the form inside
 * throughBook(). What needs the open form is checked in that lambda, which ends by clicking
 * sbExit; reports and files are checked afterwards.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QScopeGuard>
#include <QToolButton>

#include "phonebook/logic/contact_import.h"
#include "phonebook/phone_book_forms.h"

namespace {

// Import and export from the grid's context menu, with the user's answer to the file dialog.
class PhoneBookContacts : public PhoneBookForms {
protected:
    void answerWith(const std::filesystem::path& file, QFileDialog::AcceptMode mode) {
        // The form calls this function after answerWith() has returned, so file and mode are
        // captured by copy; a reference to a temporary path would dangle by then.
        book->setAskFileName([=, this](QFileDialog& asked) {
            ++asks;
            EXPECT_EQ(asked.acceptMode(), mode);
            EXPECT_EQ(asked.nameFilters(), (QStringList{QStringLiteral("vCard (*.vcf)"),
                                                        QStringLiteral("CSV (*.csv)")}));
            return QString::fromStdString(file.string());
        });
    }
    int asks = 0;
};

TEST_F(PhoneBookContacts, ImportAddsTheNewContactsAndSaysHowItWent) {
    start(contact("Сергій Коваль", "+380501112233") + kBlankRecord);
    auto file = fixture.folder.path() / "contacts.csv";
    // One row for each outcome: the first differs from the book's contact only in the punctuation
    // of its number and counts as already there, the second is new, and the third has nothing
    // under a known column and counts as unreadable.
    ASSERT_TRUE(fileio::writeFileAtomically(
        file, cp1251::fromUtf8("Имя;Телефон;Эл. почта\r\n"
                               "Сергій Коваль;+380 (50) 111-22-33;\r\n"
                               "Ольга Петренко;066 777 88 99;olga@ukr.example\r\n"
                               ";;;?\r\n")));
    answerWith(file, QFileDialog::AcceptOpen);
    throughBook([&] {
        EXPECT_EQ(book->sgTable->contextMenuPolicy(), Qt::ActionsContextMenu);
        EXPECT_EQ(book->sgTable->actions(),
                  (QList<QAction*>{book->miSendChosen, book->miImport, book->miExport}));
        EXPECT_EQ(book->miImport->text(), QStringLiteral("Импорт…"));
        EXPECT_EQ(book->miExport->text(), QStringLiteral("Экспорт…"));
        book->miImport->trigger();
        EXPECT_EQ(rowText(1), QStringLiteral("Сергій Коваль|+380501112233|"));
        EXPECT_EQ(rowText(2), QStringLiteral("Ольга Петренко|066 777 88 99|olga@ukr.example"));
        // The blank slot moves down and stays the last row.
        EXPECT_EQ(rowText(3), QStringLiteral("||"));
        click(book->sbExit);
    });
    EXPECT_EQ(asks, 1);
    ASSERT_EQ(fixture.reporter.reports.size(), 1u);
    EXPECT_EQ(fixture.reporter.reports[0].text,
              contact_import::summaryReport({1, 1, 0, 1, 4}).text);
    EXPECT_EQ(bookFile(), contact("Сергій Коваль", "+380501112233") +
                              contact("Ольга Петренко", "066 777 88 99", "olga@ukr.example") +
                              kBlankRecord);
}

TEST_F(PhoneBookContacts, ExportWritesEveryContactAndLeavesTheBookAsItWas) {
    start(contact("Олена Коваленко", "+380 (67) 765-43-21", "olena@mail.example") +
          contact("Anna", "0501234567") + kBlankRecord);
    auto file = fixture.folder.path() / "book.vcf";
    answerWith(file, QFileDialog::AcceptSave);
    // Taken before the export, so that the new file can be added as the only difference allowed at
    // the end.
    auto before = fixture.snapshot();
    throughBook([&] {
        book->miExport->trigger();
        EXPECT_FALSE(book->book().Modified);
        click(book->sbExit);
    });
    EXPECT_TRUE(fixture.reporter.reports.empty());
    auto written = fileio::readFile(file);
    ASSERT_TRUE(written);
    // Two lines of 11 characters, each with its CR and LF, make 26.
    EXPECT_EQ(written->substr(0, 26), "BEGIN:VCARD\r\nVERSION:4.0\r\n");
    TPhoneBook again;
    contact_import::addTo(again, *contact_import::read(*written));
    EXPECT_EQ(again.Records, fixture.program->fmPBook()->book().Records);
    before[file.lexically_relative(fixture.folder.path()).string()] = *written;
    // An exact match also shows that closing the form left the book file alone.
    EXPECT_EQ(fixture.snapshot(), before);
}

TEST_F(PhoneBookContacts, TheDialogsOpenInTheHomeFolderThenWhereTheLastFileWas) {
    const QByteArray home = qgetenv("HOME");
    // HOME belongs to the whole process, so the guard puts it back however the test is left; later
    // tests would otherwise see the temporary folder.
    auto restore = qScopeGuard([&] { qputenv("HOME", home); });
    const auto userHome = fixture.folder.path() / "home";
    const auto elsewhere = fixture.folder.path() / "elsewhere";
    std::filesystem::create_directories(userHome);
    std::filesystem::create_directories(elsewhere);
    qputenv("HOME", QByteArray::fromStdString(userHome.string()));
    start(contact("Anna", "0501234567") + kBlankRecord);
    QStringList folders;
    book->setAskFileName([&](QFileDialog& asked) {
        folders << asked.directory().absolutePath();
        // Import gets a missing file in an existing folder, and export is cancelled.
        return asked.acceptMode() == QFileDialog::AcceptOpen
                   ? QString::fromStdString((elsewhere / "missing.vcf").string())
                   : QString();
    });
    throughBook([&] {
        // The first dialog opens in the home folder. Its file cannot be read, yet its folder is
        // where the export's dialog opens, and the cancelled export leaves that folder in place
        // for the third.
        book->miImport->trigger();
        book->miExport->trigger();
        book->miImport->trigger();
        click(book->sbExit);
    });
    const QString inElsewhere = QString::fromStdString(elsewhere.string());
    EXPECT_EQ(folders,
              (QStringList{QString::fromStdString(userHome.string()), inElsewhere, inElsewhere}))
        << "a cancelled export keeps the folder";
}

TEST_F(PhoneBookContacts, AFileThatCannotBeReadSaysWhyAndChangesNothing) {
    start(contact("Anna", "0501234567") + kBlankRecord);
    answerWith(fixture.folder.path() / "missing.vcf", QFileDialog::AcceptOpen);
    throughBook([&] {
        book->miImport->trigger();
        click(book->sbExit);
    });
    ASSERT_EQ(fixture.reporter.reports.size(), 1u);
    EXPECT_EQ(fixture.reporter.reports[0].icon, Reporter::Icon::Warning);
    EXPECT_NE(fixture.reporter.reports[0].text.find("missing.vcf"), std::string::npos);
    // Checked after the form has closed, so neither the failed import nor the exit may mark the
    // book as changed.
    EXPECT_FALSE(book->book().Modified);
}

}  // namespace
