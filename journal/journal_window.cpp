/*
 * Runs the journal window: a search box, a table of sends and buttons that act on the chosen row.
 * An empty search is read by the model on this thread, while a typed one goes to a search thread
 * after a pause, and its answer is queued back and taken only if its ticket is still the one
 * awaited. A timer compares the journal's change stamp with the last one seen and reads the
 * records again when they differ, keeping the choice and the scroll position. Actions that leave
 * the window close it first and then emit a signal for others to carry out.
 */
#include "journal/journal_window.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <algorithm>

#include "journal/journal_model.h"
#include "ui/controls.h"
#include "ui/flat_style.h"
#include "ui/kept_text_delegate.h"
#include "ui/look.h"
#include "ui/session.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 400;
constexpr int kMargin = 8;
constexpr int kRowHeight = 18;
// 400 - 38 puts the buttons at 362; being 30 high they end at 392, a margin of 8 above the
// window's edge.
constexpr int kButtonTop = kHeight - 38;
constexpr int kButtonHeight = 30;
constexpr int kMoreWidth = 60;

}  // namespace

using controls::named;

// The journal's rule is put as a refusal, so a record has a rest to send when no reason against it
// is found.
bool hasRest(const journal::Entry& entry) {
    return !journal::restRefusal(entry);
}

TfmJournal::TfmJournal(Session& session, QWidget* owner)
    : ProgramDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint),
      session_(session) {
    setObjectName(QStringLiteral("fmJournal"));
    setWindowTitle(tr("Журнал отправок"));
    setFixedSize(kWidth, kHeight);
    setFont(controls::dialogFont());
    look::paintWindow(this);
}

// The model and both timers are null until this has run, which is why chosen() and hideEvent()
// test for them.
void TfmJournal::buildControls() {
    lbSearch = controls::whiteLabel(this, "lbSearch", tr("Поиск"), QRect(kMargin, 12, 48, 16));
    // The box is 640 - 60 - 16 - 60 = 504 wide and ends at 564, 8 pixels before the button at 572,
    // whose place is kept even while it is hidden.
    edSearch = controls::silverEdit(this, "edSearch",
                                    QRect(60, 8, kWidth - 60 - 2 * kMargin - kMoreWidth, 22));
    controls::tieLabel(lbSearch, edSearch);
    sbMore = controls::flatButton(this, "sbMore", tr("ещё…"), QIcon(),
                                  QRect(kWidth - kMargin - kMoreWidth, 8, kMoreWidth, 22));
    sbMore->hide();

    model_ = new JournalModel(session_.gates, this);
    tvSends = named(new QTableView(this), "tvSends");
    tvSends->setGeometry(kMargin, 38, kWidth - 2 * kMargin, kButtonTop - 38 - kMargin);
    tvSends->setModel(model_);
    tvSends->setItemDelegate(new KeptTextDelegate(tvSends));
    tvSends->verticalHeader()->hide();
    tvSends->verticalHeader()->setDefaultSectionSize(kRowHeight);
    tvSends->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tvSends->horizontalHeader()->setStyle(FlatStyle::shared());
    tvSends->horizontalHeader()->setHighlightSections(false);
    // The delivery column gets no width below: it takes what the other five, 522 pixels together,
    // leave of the table's 624 after its frame and scroll bar.
    tvSends->horizontalHeader()->setStretchLastSection(true);
    // The time column is wide enough for the longest month names ("30 нояб. 2027 16:54").
    for (auto [column, width] : {std::pair{JournalModel::kTime, 112},
                                 {JournalModel::kRecipient, 140},
                                 {JournalModel::kGate, 90},
                                 {JournalModel::kParts, 50},
                                 {JournalModel::kResult, 130}}) {
        tvSends->setColumnWidth(column, width);
    }
    tvSends->setShowGrid(false);
    // Shown from the start, a scroll bar never lays the table out anew when rows come.
    tvSends->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tvSends->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tvSends->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvSends->setSelectionMode(QAbstractItemView::SingleSelection);
    tvSends->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab then leaves the table for the next control in the order set below, instead of going from
    // cell to cell.
    tvSends->setTabKeyNavigation(false);
    tvSends->setAccessibleName(tr("Отправки"));
    QPalette palette = tvSends->palette();
    palette.setColor(QPalette::Base, look::infoYellow());
    tvSends->setPalette(palette);

    // (640 - 16 - 24) / 5 makes each button 120 wide; they start at 8, 134, 260, 386 and 512, and
    // the last ends at 632, a margin from the edge.
    const int buttonWidth = (kWidth - 2 * kMargin - 4 * 6) / 5;
    int left = kMargin;
    auto button = [&](const char* name, const QString& caption) {
        FlatButton* made = controls::flatButton(
            this, name, caption, QIcon(), QRect(left, kButtonTop, buttonWidth, kButtonHeight));
        left += buttonWidth + 6;
        return made;
    };
    sbEditor = button("sbEditor", tr("В редактор"));
    sbRest = button("sbRest", tr("Отправить оставшиеся"));
    sbDelete = button("sbDelete", tr("Удалить"));
    sbClear = button("sbClear", tr("Очистить журнал"));
    sbClose = button("sbClose", tr("Закрыть"));
    // In the table alone: in the search box these keys edit the search.
    auto* remove = new QShortcut(QKeySequence(Qt::Key_Delete), tvSends);
    remove->setContext(Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, &TfmJournal::sbDeleteClick);
    auto* edit = new QShortcut(tvSends);
    edit->setKeys({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    edit->setContext(Qt::WidgetShortcut);
    connect(edit, &QShortcut::activated, this, &TfmJournal::rowActivated);
    auto* toggle = new QShortcut(QKeySequence(Qt::Key_Space), tvSends);
    toggle->setContext(Qt::WidgetShortcut);
    connect(toggle, &QShortcut::activated, this, &TfmJournal::toggleChosen);

    QWidget* previous = edSearch;
    for (QWidget* next : std::initializer_list<QWidget*>{sbMore, tvSends, sbEditor, sbRest,
                                                         sbDelete, sbClear, sbClose}) {
        setTabOrder(previous, next);
        previous = next;
    }
    setKeyButtons(nullptr, sbClose);

    pause_ = new QTimer(this);
    // Each start() begins the wait anew, so the search runs once, after the last keystroke.
    pause_->setSingleShot(true);
    pause_->setInterval(kPauseMs);
    connect(pause_, &QTimer::timeout, this, &TfmJournal::searchNow);
    connect(edSearch, &QLineEdit::textChanged, this, &TfmJournal::searchTyped);
    connect(edSearch, &QLineEdit::returnPressed, this, &TfmJournal::searchNow);
    connect(sbMore, &QToolButton::clicked, this, &TfmJournal::sbMoreClick);
    // The selection model exists only once the table has its model, so this connection must come
    // after setModel().
    connect(tvSends->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TfmJournal::showChoice);
    // A model reset drops the current row without currentRowChanged, so the buttons would
    // otherwise keep the state of a row that is gone.
    connect(model_, &QAbstractItemModel::modelReset, this, &TfmJournal::showChoice);
    connect(tvSends, &QAbstractItemView::doubleClicked, this, &TfmJournal::rowActivated);
    connect(sbEditor, &QToolButton::clicked, this, &TfmJournal::sbEditorClick);
    connect(sbRest, &QToolButton::clicked, this, &TfmJournal::sbRestClick);
    connect(sbDelete, &QToolButton::clicked, this, &TfmJournal::sbDeleteClick);
    connect(sbClear, &QToolButton::clicked, this, &TfmJournal::sbClearClick);
    connect(sbClose, &QToolButton::clicked, this, &TfmJournal::reject);

    poll_ = new QTimer(this);
    poll_->setInterval(kPollMs);
    connect(poll_, &QTimer::timeout, this, &TfmJournal::follow);
}

void TfmJournal::hideEvent(QHideEvent* event) {
    // poll_ is made last in buildControls(), so if it exists pause_ does too.
    if (poll_) {
        poll_->stop();
        pause_->stop();
    }
    // The worker goes first, then the awaited ticket is cleared, so that an answer already in the
    // event queue is not taken by a hidden window.
    worker_.reset();
    asked_ = 0;
    ProgramDialog::hideEvent(event);
}

void TfmJournal::FormShow() {
    // Clearing the box would otherwise run searchTyped() and read the journal once more before the
    // reload() below.
    edSearch->blockSignals(true);
    edSearch->clear();
    edSearch->blockSignals(false);
    reload();
    edSearch->setFocus();
    poll_->start();
}

// No current row gives row -1 and so null. The record belongs to the model and is lost at its next
// change, so callers copy what they need beforehand.
const journal::Entry* TfmJournal::chosen() const {
    return model_ ? model_->entryAt(tvSends->currentIndex().row()) : nullptr;
}

// Each keystroke only puts the search off: the one running gives way at once.
void TfmJournal::searchTyped() {
    if (worker_) {
        worker_->cancel();
    }
    asked_ = 0;
    // An emptied box needs no pause: the plain journal is read page by page and shown at once.
    if (edSearch->text().trimmed().isEmpty()) {
        pause_->stop();
        reload();
    } else {
        pause_->start();
    }
}

void TfmJournal::searchNow() {
    pause_->stop();
    reload();
}

bool TfmJournal::searchable() const {
    return journal_ && journal_->open();
}

// The search thread starts at the window's first search, and ends when it is hidden.
void TfmJournal::ask(Asked asked, std::int64_t before, int limit) {
    if (!worker_) {
        // journal_ is used unchecked here, so callers test searchable() first.
        worker_ = std::make_unique<journal::SearchWorker>(
            journal_->file(), [this](journal::SearchWorker::Found found) {
                // The answer is queued to the window's thread, the only one that may touch the
                // model and the widgets. Naming the window as context drops the call if the window
                // is destroyed before it runs.
                QMetaObject::invokeMethod(
                    this,
                    [this, found = std::move(found)]() mutable { searched(std::move(found)); },
                    Qt::QueuedConnection);
            });
    }
    askedFor_ = asked;
    askedLimit_ = limit;
    // One record more than will be shown is asked for: with a limit of 20, a 21st tells that the
    // search has not reached its end.
    asked_ = worker_->ask(edSearch->text().trimmed().toStdString(), before, limit + 1);
}

void TfmJournal::searched(journal::SearchWorker::Found found) {
    // A later search, a keystroke or hiding the window has changed asked_ since, so this answer no
    // longer fits what the box says.
    if (found.ticket != asked_) {
        return;
    }
    asked_ = 0;
    if (!found.error.empty()) {
        session_.reporter.warning(found.error);
    }
    const bool more = static_cast<int>(found.rows.size()) > askedLimit_;
    if (more) {
        // The extra record only answered the question. It is not lost: the next request starts
        // below the last row kept and finds it again.
        found.rows.pop_back();
    }
    // The model is told that a short search is exhausted even when more was found, so that
    // scrolling never runs it on this thread; its next records come through the button. A longer
    // search goes on by the model's own paging.
    const bool isShort = journal::shortSearch(edSearch->text().trimmed().toStdString());
    sbMore->setVisible(isShort && more);
    switch (askedFor_) {
        case Asked::Rows:
            model_->show(journal_, edSearch->text(), std::move(found.rows), isShort || !more);
            if (model_->rowCount() > 0) {
                tvSends->setCurrentIndex(model_->index(0, 0));
            }
            break;
        case Asked::More:
            model_->append(std::move(found.rows));
            break;
        case Asked::Again: {
            const journal::Entry* entry = chosen();
            // The id is copied now because show() replaces the records entry points into.
            const std::int64_t id = entry ? entry->id : 0;
            const int scrolled = tvSends->verticalScrollBar()->value();
            model_->show(journal_, edSearch->text(), std::move(found.rows), isShort || !more);
            const int row = model_->rowOf(id);
            if (row >= 0 || model_->rowCount() > 0) {
                tvSends->setCurrentIndex(model_->index(std::max(row, 0), 0));
            }
            // Choosing a row may scroll the table to it, so the old position is put back last.
            tvSends->verticalScrollBar()->setValue(scrolled);
            break;
        }
    }
    showChoice();
}

// Rows of a search are single records, so the last row's id is where the next request continues.
// An empty table gives row -1 and no record.
void TfmJournal::sbMoreClick() {
    const journal::Entry* last = model_->entryAt(model_->rowCount() - 1);
    if (searchable() && last) {
        ask(Asked::More, last->id, kShortFound);
    }
}

void TfmJournal::reload() {
    // The stamp is taken before the reading: a change made while the records are read then differs
    // from it at the next poll and is read too, where a stamp taken afterwards would hide it.
    stamp_ = journal_ ? journal_->changeStamp() : std::nullopt;
    const std::string search = edSearch->text().trimmed().toStdString();
    if (searchable() && !search.empty()) {
        ask(Asked::Rows, 0, journal::shortSearch(search) ? kShortFound : JournalModel::kPage);
        return;
    }
    // An empty search, or a journal that cannot be searched, is read here and now by the model. A
    // null journal leaves the table empty.
    sbMore->hide();
    model_->reset(journal_, edSearch->text());
    if (model_->rowCount() > 0) {
        tvSends->setCurrentIndex(model_->index(0, 0));
    }
    if (!model_->error().empty()) {
        session_.reporter.warning(model_->error());
    }
    showChoice();
}

void TfmJournal::follow() {
    // A search typed or on its way reads the journal anew anyway.
    if (!journal_ || pause_->isActive() || asked_ != 0) {
        return;
    }
    const std::optional<std::int64_t> stamp = journal_->changeStamp();
    if (stamp == stamp_) {
        return;
    }
    stamp_ = stamp;
    // A short search reads its records through: the search thread reads them again.
    if (searchable() && journal::shortSearch(model_->search())) {
        // At least as many records as the table shows are asked for, so that rows added by the
        // button do not vanish when the journal changes.
        ask(Asked::Again, 0, std::max(model_->rowCount(), kShortFound));
        return;
    }
    readAgain();
}

// In contrast to reload(), the table stays where the user left it. If the chosen record is gone
// the first row is chosen, and if its batch is closed, the batch's row.
void TfmJournal::readAgain() {
    const journal::Entry* entry = chosen();
    const std::int64_t id = entry ? entry->id : 0;
    const int scrolled = tvSends->verticalScrollBar()->value();
    model_->refresh();
    const int row = model_->rowOf(id);
    if (row >= 0) {
        tvSends->setCurrentIndex(model_->index(row, 0));
    } else if (model_->rowCount() > 0) {
        tvSends->setCurrentIndex(model_->index(0, 0));
    }
    tvSends->verticalScrollBar()->setValue(scrolled);
    showChoice();
}

// An empty result marks a send still running. For a batch the record at hand is the newest of its
// records, so its result alone decides whether the rest may be asked for; a batch row cannot be
// deleted by the button.
void TfmJournal::showChoice() {
    const journal::Entry* entry = chosen();
    const bool writable = journal_ && journal_->writable();
    const bool several = model_->batchAt(tvSends->currentIndex().row()) != 0;
    sbEditor->setEnabled(entry != nullptr);
    // Whose records have a rest is judged at the press.
    sbRest->setEnabled(entry && (several ? !entry->result.empty() : hasRest(*entry)));
    // A running send writes its record to the end.
    sbDelete->setEnabled(entry && !several && writable && !entry->result.empty());
    sbClear->setEnabled(writable && model_->rowCount() > 0);
}

void TfmJournal::toggleChosen() {
    const int row = tvSends->currentIndex().row();
    if (model_->batchAt(row) == 0) {
        return;
    }
    model_->toggle(row);
    // The reset in toggle() dropped the current row. The batch's head keeps its number, since
    // opening or closing changes only lines below it.
    tvSends->setCurrentIndex(model_->index(row, 0));
}

void TfmJournal::rowActivated() {
    if (model_->batchAt(tvSends->currentIndex().row()) != 0) {
        toggleChosen();
    } else {
        sbEditorClick();
    }
}

void TfmJournal::sbEditorClick() {
    if (const journal::Entry* entry = chosen()) {
        // Copied before the window closes, as entry points into the model's records and the
        // signal's receivers may cause them to change.
        const journal::Entry kept = *entry;
        accept();
        emit editorAsked(kept);
    }
}

// Judged on the record as the journal holds it now: another window or the
// command may have sent its rest since it was read.
void TfmJournal::sbRestClick() {
    // A batch is checked as a whole and passed on by its number; a single record is read anew by
    // its id and passed on as that fresh copy. A refusal means the table is out of date, so it is
    // read again after the warning.
    const journal::Entry* entry = chosen();
    if (!entry || !journal_) {
        return;
    }
    std::string refusal;
    if (const std::int64_t batch = model_->batchAt(tvSends->currentIndex().row())) {
        if (journal::batchRest(*journal_, batch, refusal).empty()) {
            session_.reporter.warning(refusal);
            readAgain();
            return;
        }
        accept();
        emit batchRestAsked(batch);
        return;
    }
    const std::optional<journal::Entry> now = journal::restRecord(*journal_, entry->id, refusal);
    if (!now) {
        session_.reporter.warning(refusal);
        readAgain();
        return;
    }
    accept();
    emit restAsked(*now);
}

void TfmJournal::sbDeleteClick() {
    const journal::Entry* entry = chosen();
    if (!entry || !journal_) {
        return;
    }
    // Remembered because reload() goes to the first row. Without a search, deleting the last of 6
    // rows leaves 5, and min(5, 4) chooses row 4, the new last one; elsewhere the row that moved
    // up is chosen.
    const int row = tvSends->currentIndex().row();
    std::string error;
    if (!journal_->remove(entry->id, &error)) {
        session_.reporter.warning(error);
        return;
    }
    reload();
    if (model_->rowCount() > 0) {
        tvSends->setCurrentIndex(model_->index(std::min(row, model_->rowCount() - 1), 0));
    }
}

void TfmJournal::sbClearClick() {
    if (!journal_ || !session_.reporter.ask(tr("Удалить из журнала все записи?").toStdString())) {
        return;
    }
    std::string error;
    if (!journal_->clear(&error)) {
        session_.reporter.warning(error);
    }
    // Read again even after a failure, so that the table shows what the journal really holds.
    reload();
}
