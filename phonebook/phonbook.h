#pragma once

#include <functional>
#include <string>
#include <vector>

#include "phonebook/logic/contact_groups.h"
#include "phonebook/logic/groups_file.h"
#include "phonebook/logic/phone_book.h"
#include "phonebook/logic/phone_search.h"
#include "ui/program_dialog.h"

class QAction;
class QFileDialog;
class QFrame;
class QTableWidget;
class QToolButton;
class TfmAdd;
class TfmSearch;
struct Session;

// "Телефонная книга": the contacts of the phone book file in a grid, with
// adding, changing, deleting, searching, picking a number by a double click,
// and sending to the contacts chosen. A changed book is written back whenever
// the window closes. The controls are null until built; the book is loaded at
// start-up.
class TfmPBook : public ProgramDialog {
    Q_OBJECT
public:
    TfmPBook(Session& session, QWidget* owner);

    // The dialogs this window opens; they become its own, so that they stay
    // usable while it is modal.
    struct Dialogs {
        TfmAdd* add = nullptr;
        TfmSearch* search = nullptr;
    };
    void setDialogs(const Dialogs& dialogs);

    // How import and export ask for a file name in odImport or sdExport, which
    // open in the user's home the first time, then in the folder of the last
    // file chosen; an empty name when the user cancels. Tests answer in the
    // user's place.
    using AskFileName = std::function<QString(QFileDialog& dialog)>;
    void setAskFileName(AskFileName ask) { askFileName_ = std::move(ask); }

    const TPhoneBook& book() const { return book_; }
    // The groups of contacts, written beside the book whenever the window
    // closes after they changed.
    const ContactGroups& groups() const { return groups_; }
    void FillGrid();
    // The grid's selected row, 1 to 99, which shows entry k of the book.
    int selectedRow() const;
    void selectRow(int k);

    QFrame* ToolBar1 = nullptr;
    QToolButton* sbStatic = nullptr;
    QToolButton* sbAbout = nullptr;
    QToolButton* sbClear = nullptr;
    QToolButton* sbSeting = nullptr;
    QToolButton* sbSendChosen = nullptr;
    QToolButton* sbExit = nullptr;
    QTableWidget* sgTable = nullptr;
    // The grid's context menu.
    QAction* miImport = nullptr;
    QAction* miExport = nullptr;
    QAction* miSendChosen = nullptr;

signals:
    // The phone number of the contact picked by a double click.
    void numberPicked(const QString& tel);
    // The numbers of the contacts chosen, in the grid's order: to replace the
    // number box's, or with adding to join them.
    void numbersChosen(const QStringList& numbers, bool adding);

public slots:
    void sbStaticClick();
    void sbAboutClick();
    void sbClearClick();
    void sbSetingClick();
    void sbExitClick();
    void sgTableDblClick();
    // "Отправить выбранным"; with Ctrl held the numbers are added.
    void sbSendChosenClick(bool adding);
    void miImportClick();
    void miExportClick();
    void FormShow() override;
    // Every way of closing ends here: the close steps run once per closing.
    void done(int result) override;

protected:
    void buildControls() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildToolBar();
    void buildGrid();
    void buildContextMenu();
    QFileDialog* odImport();
    QFileDialog* sdExport();
    QString askFileName(QFileDialog& dialog);
    void FormCreate();
    void FormResize();
    void closeSteps();
    // The entry dialog's groups for the contact, every group it listed kept.
    void takeGroups(const GroupMember& member);
    void searchStep(const std::string& text, SearchField field);

    Session& session_;
    Dialogs dialogs_;
    TPhoneBook book_;
    groups_file::Store groupsFile_;
    ContactGroups groups_;
    AskFileName askFileName_;
    QFileDialog* odImport_ = nullptr;
    QFileDialog* sdExport_ = nullptr;
    QString lastFolder_;
};
