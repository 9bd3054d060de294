#pragma once

#include <memory>
#include <optional>

#include "journal/logic/journal.h"
#include "journal/logic/search_worker.h"
#include "ui/program_dialog.h"

class FlatButton;
class JournalModel;
class QLabel;
class QLineEdit;
class QTableView;
class QTimer;
struct Session;

// "Журнал отправок": the sends newest first, a search over number, name and
// text, and what can be done with the chosen one.
class TfmJournal : public ProgramDialog {
    Q_OBJECT
public:
    TfmJournal(Session& session, QWidget* owner);

    // How often the shown journal is asked whether it changed.
    static constexpr int kPollMs = 1000;
    // The search runs once typing pauses this long, or at Enter.
    static constexpr int kPauseMs = 150;
    // A search too short for the index shows this many of the newest found,
    // and "ещё…" the next as many.
    static constexpr int kShortFound = 200;

    // The journal to show, or none when there is none yet; the window reads
    // it afresh at every showing.
    void setJournal(journal::Journal* journal) { journal_ = journal; }
    // The record of the chosen row, or none.
    const journal::Entry* chosen() const;

    QLabel* lbSearch = nullptr;
    QLineEdit* edSearch = nullptr;
    FlatButton* sbMore = nullptr;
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
    // The rest of a send to several recipients, to those not all confirmed.
    void batchRestAsked(std::int64_t batch);

public slots:
    void FormShow() override;

protected:
    void buildControls() override;
    void hideEvent(QHideEvent* event) override;

private:
    // What the question on the search thread is for.
    enum class Asked { Rows, More, Again };

    void reload();
    void searchTyped();
    // The search in the box runs now: on the search thread unless empty.
    void searchNow();
    // The journal is open, so that its search thread can open it too.
    bool searchable() const;
    void ask(Asked asked, std::int64_t before, int limit);
    void searched(journal::SearchWorker::Found found);
    void sbMoreClick();
    // The rows read again when the journal changed.
    void follow();
    // The rows read again, the chosen one kept.
    void readAgain();
    void showChoice();
    void sbEditorClick();
    // Opens or closes the recipients of the chosen send to several.
    void toggleChosen();
    // Enter and a double click: a send to several opens, a record goes to the editor.
    void rowActivated();
    void sbRestClick();
    void sbDeleteClick();
    void sbClearClick();

    Session& session_;
    journal::Journal* journal_ = nullptr;
    JournalModel* model_ = nullptr;
    // Runs only while the window is shown.
    QTimer* poll_ = nullptr;
    std::optional<std::int64_t> stamp_;
    QTimer* pause_ = nullptr;
    // Runs from the first search until the window is hidden; its answers come
    // back through the event loop.
    std::unique_ptr<journal::SearchWorker> worker_;
    std::uint64_t asked_ = 0;
    Asked askedFor_ = Asked::Rows;
    int askedLimit_ = 0;
};

// Whether its rest can be sent from this record.
bool hasRest(const journal::Entry& entry);
