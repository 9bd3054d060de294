#pragma once

#include "journal/logic/journal.h"
#include "ui/program_dialog.h"

class FlatButton;
class JournalModel;
class QLabel;
class QLineEdit;
class QTableView;
struct Session;

// "Журнал отправок": the sends newest first, a search over number, name and
// text, and what can be done with the chosen one.
class TfmJournal : public ProgramDialog {
    Q_OBJECT
public:
    TfmJournal(Session& session, QWidget* owner);

    // The journal to show, or none when there is none yet; the window reads
    // it afresh at every showing.
    void setJournal(journal::Journal* journal) { journal_ = journal; }
    // The record of the chosen row, or none.
    const journal::Entry* chosen() const;

    QLabel* lbSearch = nullptr;
    QLineEdit* edSearch = nullptr;
    QTableView* tvSends = nullptr;
    FlatButton* sbEditor = nullptr;
    FlatButton* sbRest = nullptr;
    FlatButton* sbDelete = nullptr;
    FlatButton* sbClear = nullptr;
    FlatButton* sbClose = nullptr;

signals:
    // The record's number, operator, subject and text go back to the editor.
    void editorAsked(const journal::Entry& entry);
    // Its parts not confirmed are to be sent again.
    void restAsked(const journal::Entry& entry);

public slots:
    void FormShow() override;

protected:
    void buildControls() override;

private:
    void reload();
    void showChoice();
    void sbEditorClick();
    void sbRestClick();
    void sbDeleteClick();
    void sbClearClick();

    Session& session_;
    journal::Journal* journal_ = nullptr;
    JournalModel* model_ = nullptr;
};

// Whether the record has parts to send again.
bool hasRest(const journal::Entry& entry);
