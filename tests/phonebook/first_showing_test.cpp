#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "phonebook/phone_book_forms.h"

namespace {

// A dialog's own controls, not those of the windows it holds.
QList<QWidget*> ownControls(QWidget* dialog) {
    QList<QWidget*> own;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (w->window() == dialog) {
            own << w;
        }
    }
    return own;
}

class FirstShowing : public PhoneBookForms {
protected:
    struct Dialog {
        ProgramDialog* dialog;
        QStringList controls;
    };
    std::vector<Dialog> dialogs() const {
        return {
            {book,
             {"ToolBar1", "sbStatic", "sbAbout", "sbClear", "sbSeting", "sbSendChosen", "sbExit",
              "sgTable"}},
            {add,
             {"Label1", "Label2", "Label3", "edName", "edTel", "edEmail", "BitBtn1", "BitBtn2",
              "lbGroups", "edNewGroup", "sbNewGroup"}},
            {search, {"edSearch", "rbName", "rbEmail", "SpeedButton1", "SpeedButton2"}}};
    }
};

// A run that never opens the book builds none of the three and leaves the file as it was.
TEST_F(FirstShowing, StartUpLoadsTheBookAndBuildsNoControls) {
    const std::string file = contact("Anna", "0501234567", "anna@mail.ua") + kBlankRecord;
    start(file);
    // What the others ask before the user opens anything answers without controls.
    EXPECT_EQ(book->book().Count, 2);
    EXPECT_EQ(book->selectedRow(), 1);
    book->FillGrid();
    add->clear();
    main->close();
    EXPECT_EQ(bookFile(), file);
    for (const Dialog& d : dialogs()) {
        EXPECT_FALSE(d.dialog->controlsBuilt()) << d.dialog->objectName().toStdString();
        EXPECT_TRUE(ownControls(d.dialog).isEmpty()) << d.dialog->objectName().toStdString();
    }
}

// The book by "Телефон", then its search and its entry, as the user opens them.
TEST_F(FirstShowing, EachDialogIsBuiltWholeAsTheUserOpensIt) {
    start(contact("Anna", "0501234567", "anna@mail.ua") + kBlankRecord);
    throughBook([&] {
        EXPECT_FALSE(add->controlsBuilt());
        EXPECT_FALSE(search->controlsBuilt());
        EXPECT_EQ(rowText(1), QStringLiteral("Anna|0501234567|anna@mail.ua"));
        EXPECT_EQ(book->sgTable->geometry(), QRect(0, 31, 508 + 168, 440 - 31));
        click(book->sbSeting);
        EXPECT_EQ(search->focusWidget(), search->edSearch);
        throughEntry(book->sbStatic, [&] {
            EXPECT_EQ(add->focusWidget(), add->edName);
            EXPECT_FALSE(add->BitBtn1->isEnabled());
            click(add->BitBtn2);
        });
        click(book->sbExit);
    });
    for (const Dialog& d : dialogs()) {
        const std::string name = d.dialog->objectName().toStdString();
        EXPECT_TRUE(d.dialog->controlsBuilt()) << name;
        for (const QString& control : d.controls) {
            auto* w = d.dialog->findChild<QWidget*>(control);
            ASSERT_TRUE(w) << name << "/" << control.toStdString();
            EXPECT_TRUE(w->isVisibleTo(d.dialog)) << name << "/" << control.toStdString();
        }
    }
}

}  // namespace
