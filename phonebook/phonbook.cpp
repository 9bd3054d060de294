/*
 * Holds the phone book and the contact groups in memory, shows the contacts in a table and saves
 * changes when the window closes. The constructor loads both files, but the controls are built
 * later, so methods that may run earlier check controlsBuilt() first. Adding, changing, deleting
 * and importing alter the data and then call FillGrid, which copies it to the table. Table row r
 * stands for entry r + 1, and slot Count of the book is a blank one after the last contact. Picked
 * numbers leave through signals, followed by done, which saves through closeSteps. setDialogs must
 * come before the window is used.
 */
#include "phonebook/phonbook.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>
#include <QToolButton>
#include <cstdlib>

#include "common/xdg_folders.h"
#include "phonebook/addphone.h"
#include "phonebook/logic/contact_export.h"
#include "phonebook/logic/contact_import.h"
#include "phonebook/searchphone.h"
#include "translations/translations.h"
#include "ui/button_icons.h"
#include "ui/controls.h"
#include "ui/flat_style.h"
#include "ui/look.h"
#include "ui/session.h"
#include "ui/tool_bar.h"
#include "ui/win_text.h"

namespace {

constexpr int kColumns = 3;
constexpr int kRows = TPhoneBook::kMaxContacts;
constexpr int kToolBarHeight = 31;
// "Отправить выбранным" stands before "Выход"; the window is wider by it.
constexpr int kSendChosenWidth = 168;
constexpr Qt::Key kSendChosenKey = Qt::Key_F9;

// The numbers follow the order of the header labels in buildGrid and of the texts in FillGrid; the
// three have to change together.
enum Column { kName = 0, kTel = 1, kEmail = 2 };

const QString kVCardFilter = QStringLiteral("vCard (*.vcf)");
const QString kCsvFilter = QStringLiteral("CSV (*.csv)");

// The default way to ask for a file name. An empty result stands for a cancelled dialog, and
// import and export stop on it.
QString runFileDialog(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().first();
}

QStringList shownNames(const std::vector<std::string>& names) {
    QStringList shown;
    for (const std::string& name : names) {
        shown << fromWin(name);
    }
    return shown;
}

// Goes through encodeName, so that the path has the bytes the file system uses, the reverse of
// decodeName in askFileName.
std::filesystem::path localPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace

using controls::named;

TfmPBook::TfmPBook(Session& session, QWidget* owner)
    : ProgramDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint),
      session_(session),
      groupsFile_(session.data.userFolder() / groups_file::kFileName),
      askFileName_(runFileDialog) {
    setObjectName(QStringLiteral("fmPBook"));
    setWindowTitle(tr("Телефонная книга"));
    setWindowIcon(buttonIcons::phoneBook());
    resize(508 + kSendChosenWidth, 440);
    QFont font = look::applicationFont();
    font.setPixelSize(12);
    setFont(font);
    look::paintWindow(this);
    // Runs before any control exists, so the data is loaded here while its call of FillGrid
    // returns at once.
    FormCreate();
    // A session that ends while the book is open still gets its changes written.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (isVisible()) {
            done(Rejected);
        }
    });
}

// The tool bar and the grid come before the rest: the context menu hangs its actions on sgTable,
// and the tab order links the grid with the buttons.
void TfmPBook::buildControls() {
    buildToolBar();
    buildGrid();
    buildContextMenu();
    // By keyboard: Enter on a row picks it, Tab goes from the grid to the
    // buttons left to right, and the arrows move in the grid.
    auto* pick = new QShortcut(sgTable);
    // Qt tells the main Enter key from the one on the number pad, so both are listed. With
    // WidgetShortcut the keys work only while the grid itself has the focus, and a focused button
    // keeps its own handling.
    pick->setKeys({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    pick->setContext(Qt::WidgetShortcut);
    connect(pick, &QShortcut::activated, this, [this] {
        // Several rows chosen go together, as "Отправить выбранным" sends them.
        if (sgTable->selectionModel()->selectedRows().size() > 1) {
            sbSendChosenClick(false);
        } else {
            sgTableDblClick();
        }
    });
    // The key of "Отправить выбранным" with Ctrl adds, as a click with Ctrl does.
    auto* addChosen = new QShortcut(QKeySequence(Qt::CTRL | kSendChosenKey), this);
    connect(addChosen, &QShortcut::activated, this, [this] { sbSendChosenClick(true); });
    sgTable->setTabKeyNavigation(false);
    sgTable->setAccessibleName(tr("Контакты"));
    // Escape leaves as "Выход" does, the changes written.
    setKeyButtons(nullptr, sbExit);
    QWidget* previous = sgTable;
    for (QWidget* button : {sbStatic, sbAbout, sbClear, sbSeting, sbSendChosen, sbExit}) {
        setTabOrder(previous, button);
        previous = button;
    }
    // Sizing and filling asked for before the grid existed were skipped, so both are asked for
    // again here.
    FormResize();
    FillGrid();
}

void TfmPBook::buildToolBar() {
    ToolBar1 = named(new ToolBar(this), "ToolBar1");
    ToolBar1->setGeometry(0, 0, width(), kToolBarHeight);
    // The two numbers of a row are the left edge and the width, and each left edge is the sum of
    // what stands before it: 0 + 96 = 96, 96 + 104 = 200, 200 + 97 = 297, 297 + 104 = 401, then
    // 401 + 168 = 569 for the last. A new width therefore means moving the buttons to its right as
    // well.
    const toolBar::Button buttons[] = {
        {&sbStatic, "sbStatic", tr("добавить"), buttonIcons::add(), 0, 96,
         [this] { sbStaticClick(); }, Qt::Key_Insert},
        {&sbAbout, "sbAbout", tr("удалить"), buttonIcons::remove(), 96, 104,
         [this] { sbAboutClick(); }, Qt::Key_Delete},
        {&sbClear, "sbClear", tr("изменить"), buttonIcons::edit(), 200, 97,
         [this] { sbClearClick(); }, Qt::Key_F2},
        {&sbSeting, "sbSeting", tr("поиск"), buttonIcons::search(), 297, 104,
         [this] { sbSetingClick(); }, Qt::CTRL | Qt::Key_F},
        {&sbSendChosen, "sbSendChosen", tr("Отправить выбранным"), buttonIcons::send(), 401,
         kSendChosenWidth,
         [this] {
             // Ctrl is looked up at the moment of the click. The plain key does not match while
             // Ctrl is held, which is why buildControls has a second shortcut for that pair.
             sbSendChosenClick(QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
         },
         kSendChosenKey},
        {&sbExit, "sbExit", tr("Выход"), buttonIcons::exit(), 401 + kSendChosenWidth, 97,
         [this] { sbExitClick(); }},
    };
    toolBar::addButtons(ToolBar1, {3, 25, 11}, buttons, this);
}

void TfmPBook::buildGrid() {
    auto* table = named(new QTableWidget(this), "sgTable");
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(18);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setDefaultSectionSize(112);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->horizontalHeader()->setSectionsMovable(false);
    table->horizontalHeader()->setHighlightSections(false);
    // Rows and columns come after the headers are set up: each one added before
    // has the table measure its headers again.
    table->setColumnCount(kColumns);
    QPalette headerPalette = table->horizontalHeader()->palette();
    headerPalette.setColor(QPalette::Button, look::background());
    table->horizontalHeader()->setPalette(headerPalette);
    table->horizontalHeader()->setStyle(FlatStyle::shared());
    table->setShowGrid(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Ctrl and Shift with the mouse, Shift with the arrows and Ctrl+Space choose several.
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A contact is changed through the entry dialog; text typed straight into a cell would not
    // reach book_.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setDragEnabled(false);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar stays in view even for a short book, so FormResize can take its width off without
    // asking whether it is shown.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = table->palette();
    palette.setColor(QPalette::Base, look::infoYellow());
    table->setPalette(palette);
    connect(table, &QTableWidget::cellDoubleClicked, this, &TfmPBook::sgTableDblClick);
    // Labels go to columns that exist already, so this has to follow setColumnCount.
    table->setHorizontalHeaderLabels({tr("Имя"), tr("Телефон"), tr("Адрес электронной почты")});
    sgTable = table;
}

void TfmPBook::buildContextMenu() {
    miImport = named(new QAction(tr("Импорт…"), sgTable), "miImport");
    miExport = named(new QAction(tr("Экспорт…"), sgTable), "miExport");
    connect(miImport, &QAction::triggered, this, &TfmPBook::miImportClick);
    connect(miExport, &QAction::triggered, this, &TfmPBook::miExportClick);
    // Its key is named, not bound: the button holds it.
    miSendChosen =
        named(new QAction(tr("Отправить выбранным") + QStringLiteral("\t") +
                              QKeySequence(kSendChosenKey).toString(QKeySequence::NativeText),
                          sgTable),
              "miSendChosen");
    connect(miSendChosen, &QAction::triggered, this, [this] {
        sbSendChosenClick(QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
    });
    // With ActionsContextMenu the menu is made of the widget's own actions, in the order they are
    // added here.
    sgTable->addActions({miSendChosen, miImport, miExport});
    sgTable->setContextMenuPolicy(Qt::ActionsContextMenu);
}

// The dialog is made on first use and kept, so later imports get the same one; the window owns it
// as its parent.
QFileDialog* TfmPBook::odImport() {
    if (!odImport_) {
        odImport_ = named(new QFileDialog(this), "odImport");
        odImport_->setFileMode(QFileDialog::ExistingFile);
        odImport_->setAcceptMode(QFileDialog::AcceptOpen);
        odImport_->setNameFilters({kVCardFilter, kCsvFilter});
    }
    return odImport_;
}

QFileDialog* TfmPBook::sdExport() {
    if (!sdExport_) {
        sdExport_ = named(new QFileDialog(this), "sdExport");
        sdExport_->setAcceptMode(QFileDialog::AcceptSave);
        sdExport_->setNameFilters({kVCardFilter, kCsvFilter});
        // The first filter is the one in force until the user picks another, and filterSelected is
        // sent only on a pick, so the starting suffix has to be set here to match it.
        sdExport_->setDefaultSuffix(QStringLiteral("vcf"));
        // A name typed without its ending gets the chosen filter's.
        connect(sdExport_, &QFileDialog::filterSelected, sdExport_, [this](const QString& filter) {
            sdExport_->setDefaultSuffix(filter == kCsvFilter ? QStringLiteral("csv")
                                                             : QStringLiteral("vcf"));
        });
    }
    return sdExport_;
}

QString TfmPBook::askFileName(QFileDialog& dialog) {
    // The user's home the first time, then where the last import or export was.
    if (lastFolder_.isEmpty()) {
        lastFolder_ = QFile::decodeName(xdg::homeFolder(std::getenv("HOME")).c_str());
    }
    dialog.setDirectory(lastFolder_);
    QString chosen = askFileName_(dialog);
    // Import and export share this folder: after opening /home/u/docs/a.vcf, an export starts in
    // /home/u/docs. A cancelled dialog leaves it as it was.
    if (!chosen.isEmpty()) {
        lastFolder_ = QFileInfo(chosen).absolutePath();
    }
    return chosen;
}

void TfmPBook::miImportClick() {
    QString chosen = askFileName(*odImport());
    if (chosen.isEmpty()) {
        return;
    }
    std::string error;
    // The file is read completely before the book is touched, so one that cannot be read changes
    // nothing. Saving is left to closeSteps.
    auto read = contact_import::readFile(localPath(chosen), &error);
    if (!read) {
        session_.reporter.warning(error);
        return;
    }
    contact_import::Summary summary = contact_import::addTo(book_, *read, &groups_);
    FillGrid();
    session_.reporter.report(contact_import::summaryReport(summary));
}

void TfmPBook::miExportClick() {
    QString chosen = askFileName(*sdExport());
    if (chosen.isEmpty()) {
        return;
    }
    auto path = localPath(chosen);
    // The chosen filter is turned into a format for formatOf to use beside the path; whatever is
    // not the CSV filter counts as vCard.
    auto format = contact_export::formatOf(path, sdExport()->selectedNameFilter() == kCsvFilter
                                                     ? contact_export::Format::Csv
                                                     : contact_export::Format::VCard);
    std::string error;
    // What is exported is the book in memory, including changes not yet saved to its own file.
    if (!contact_export::write(book_, groups_, path, format, &error)) {
        session_.reporter.warning(
            tr("Контакты не экспортированы. %1").arg(translations::message(error)).toStdString());
    }
}

void TfmPBook::FormCreate() {
    // Start-up has checked the file before any window was built.
    std::string notice;
    if (book_.Load(session_.data.file("DIvore.adr"), nullptr, &notice) && !notice.empty()) {
        session_.reporter.report({Reporter::Icon::Warning, false, Reporter::kErrorTitle, notice});
    }
    // The string is used for both files; without clearing it, a notice about the book could be
    // shown again as one about the groups.
    notice.clear();
    groups_ = groupsFile_.load(&notice);
    if (!notice.empty()) {
        session_.reporter.report({Reporter::Icon::Warning, false, Reporter::kErrorTitle, notice});
    }
    FillGrid();
}

// Call this once, with both pointers set, before the window is used: the actions and closeSteps
// use them without a check. A second call with the same search window would connect findRequested
// again, and one request would then take two steps.
void TfmPBook::setDialogs(const Dialogs& dialogs) {
    dialogs_ = dialogs;
    // setParent without flags would reset them and turn the dialog into a plain child inside this
    // window, so its own flags are passed back in.
    dialogs_.add->setParent(this, dialogs_.add->windowFlags());
    dialogs_.search->setParent(this, dialogs_.search->windowFlags());
    connect(dialogs_.search, &TfmSearch::findRequested, this, &TfmPBook::searchStep);
}

void TfmPBook::FillGrid() {
    // A grid not built yet is filled when it is.
    if (!controlsBuilt()) {
        return;
    }
    // The contacts and the blank slot, so that a screen reader counts the
    // rows that hold something; below them the grid shows empty as before.
    const int rows = std::min(book_.Count, kRows);
    const int current = sgTable->currentRow();
    sgTable->setRowCount(rows);
    for (int k = 1; k <= rows; ++k) {
        const TPhoneEntry& entry = book_.entry(k);
        const QString texts[kColumns] = {fromWin(entry.Name), fromWin(entry.Tel),
                                         fromWin(entry.Email)};
        for (int column = 0; column < kColumns; ++column) {
            // Cells of earlier fillings are used again and only new rows need items, which the
            // table then owns.
            QTableWidgetItem* cell = sgTable->item(k - 1, column);
            if (!cell) {
                cell = new QTableWidgetItem;
                sgTable->setItem(k - 1, column, cell);
            }
            cell->setText(texts[column]);
            // An empty cell is read as such, not skipped.
            cell->setData(Qt::AccessibleTextRole,
                          texts[column].isEmpty() ? tr("пусто") : QVariant());
        }
    }
    // On the first filling no row is current, so -1 becomes row 0. The blank slot keeps rows at 1
    // or more, which clamp needs for its upper bound.
    if (current < 0 || current >= rows) {
        sgTable->setCurrentCell(std::clamp(current, 0, rows - 1), 0);
    }
}

// Turns the table's row, counted from 0, into an entry number: row 4 gives 5, and no current row
// gives 1. The result can be the blank slot, so callers that alter a contact compare it with
// Count.
int TfmPBook::selectedRow() const {
    // A grid not built yet starts on the first row.
    return controlsBuilt() ? std::max(sgTable->currentRow(), 0) + 1 : 1;
}

void TfmPBook::selectRow(int k) {
    ensureControls();
    // The current column is kept, so that a search step moves the cell cursor only up or down;
    // with none current the first is taken.
    sgTable->setCurrentCell(k - 1, sgTable->currentColumn() < 0 ? 0 : sgTable->currentColumn());
}

void TfmPBook::FormShow() {
    if (QWidget* over = parentWidget()) {
        // Moves the window by the distance between the two centres: with the owner's at (500, 400)
        // and its own at (300, 300), it shifts by (200, 100).
        move(over->frameGeometry().center() - frameGeometry().center() + pos());
    }
    // The arrows and Enter work on the rows at once.
    sgTable->setFocus();
}

void TfmPBook::resizeEvent(QResizeEvent* event) {
    ProgramDialog::resizeEvent(event);
    FormResize();
}

void TfmPBook::FormResize() {
    // Controls not built yet are placed when they are.
    if (!controlsBuilt()) {
        return;
    }
    ToolBar1->setGeometry(0, 0, width(), kToolBarHeight);
    sgTable->setGeometry(0, kToolBarHeight, width(), height() - kToolBarHeight);
    // The columns share the room beside the scroll bar; a caption wider than
    // its share keeps its own width and the others share the rest.
    const int room = sgTable->width() - 2 * sgTable->frameWidth() -
                     sgTable->verticalScrollBar()->sizeHint().width();
    // Two passes are needed, since the rest can be shared only once all wide captions are known.
    // With a room of 600 a share is 200; a caption 260 wide keeps its 260, and the other two
    // columns get (600 - 260) / 2 = 170 each.
    int captionsWidth = 0;
    int sharing = kColumns;
    for (int column = 0; column < kColumns; ++column) {
        if (const int caption = sgTable->horizontalHeader()->sectionSizeHint(column);
            caption > room / kColumns) {
            captionsWidth += caption;
            --sharing;
        }
    }
    for (int column = 0; column < kColumns; ++column) {
        const int caption = sgTable->horizontalHeader()->sectionSizeHint(column);
        sgTable->setColumnWidth(column, caption > room / kColumns
                                            ? caption
                                            : (room - captionsWidth) / std::max(sharing, 1));
    }
}

void TfmPBook::sbStaticClick() {
    if (book_.full()) {
        session_.reporter.warning(tr("В телефонной книге уже %1 контактов, больше она не "
                                     "вмещает. Чтобы добавить новый, удалите ненужный.")
                                      .arg(TPhoneBook::kMaxContacts)
                                      .toStdString());
        return;
    }
    TfmAdd& add = *dialogs_.add;
    add.setWindowTitle(tr("Добавить"));
    // A cancelled addition is not cleared below, so the groups ticked then are handed back here
    // and offered again.
    add.setGroups(shownNames(groups_.names()), add.checkedGroups());
    if (add.exec() != Accepted) {
        return;
    }
    book_.AddEntry(toWin(add.edName->text()), toWin(add.edEmail->text()), toWin(add.edTel->text()));
    // AddEntry has moved the blank slot on, which puts the new contact at Count - 1. The ticks are
    // read from the dialog, so this has to come before add.clear().
    takeGroups(memberOf(book_.entry(book_.Count - 1)));
    add.clear();
    FillGrid();
}

void TfmPBook::sbAboutClick() {
    // Only a contact's row: the blank slot stays last.
    int k = selectedRow();
    if (book_.Count == 1 || k >= book_.Count) {
        return;
    }
    book_.DeleteEntry(k);
    // Groups refer to a contact through memberOf, not through its row, so they have to be matched
    // against the book after a deletion.
    groups_.keepContactsOf(book_);
    FillGrid();
}

void TfmPBook::sbClearClick() {
    int k = selectedRow();
    if (k >= book_.Count) {
        return;
    }
    // Opening the change counts as a change, even when cancelled.
    book_.Modified = true;
    TfmAdd& add = *dialogs_.add;
    // The fields are filled before exec shows the dialog, so its controls have to exist by now.
    add.ensureControls();
    const TPhoneEntry& entry = book_.entry(k);
    add.edName->setText(fromWin(entry.Name));
    add.edEmail->setText(fromWin(entry.Email));
    add.edTel->setText(fromWin(entry.Tel));
    add.setGroups(shownNames(groups_.names()), shownNames(groups_.groupsOf(memberOf(entry))));
    add.setWindowTitle(tr("Правка"));
    if (add.exec() == Accepted) {
        book_.ChangeEntry(k, toWin(add.edName->text()), toWin(add.edEmail->text()),
                          toWin(add.edTel->text()));
        // Renamed or renumbered, the contact takes its groups along.
        takeGroups(memberOf(book_.entry(k)));
        // The order matters: the groups are first set for the contact as it now reads, and only
        // then are they matched against the book, where its former name or number may be gone.
        groups_.keepContactsOf(book_);
        FillGrid();
    }
    add.clear();
}

void TfmPBook::sbSetingClick() {
    TfmSearch& search = *dialogs_.search;
    search.show();
    search.raise();
    search.activateWindow();
    search.edSearch->setFocus();
    // Each opening starts from the first row. Later steps start from the selected row, which
    // searchStep moves to the last match, so repeated requests walk through the book.
    selectRow(1);
}

void TfmPBook::searchStep(const std::string& text, SearchField field) {
    auto k = phone_search::nextMatch(book_, text, field, selectedRow());
    // Without a match the selection stays where it was, and only the search window tells the user.
    if (k) {
        selectRow(*k);
        sgTable->scrollToItem(sgTable->item(*k - 1, kName));
    }
    dialogs_.search->showFound(k.has_value());
}

void TfmPBook::sbExitClick() {
    done(Accepted);
}

void TfmPBook::sgTableDblClick() {
    // The row is taken from the grid and not from the double click's arguments, because the Enter
    // shortcut calls this too. The number goes out before done closes the window.
    emit numberPicked(sgTable->item(selectedRow() - 1, kTel)->text());
    dialogs_.search->hide();
    done(Accepted);
}

void TfmPBook::sbSendChosenClick(bool adding) {
    std::vector<int> chosen;
    // selectedRows gives one index for each fully selected row, not one per cell; rows 0 and 2
    // become entries 1 and 3.
    for (const QModelIndex& index : sgTable->selectionModel()->selectedRows()) {
        chosen.push_back(index.row() + 1);
    }
    QStringList numbers;
    for (const std::string& tel : book_.numbersOf(chosen)) {
        numbers << fromWin(tel);
    }
    // No number among them: nothing to send to, and the box stays as it is.
    if (numbers.isEmpty()) {
        QApplication::beep();
        return;
    }
    emit numbersChosen(numbers, adding);
    dialogs_.search->hide();
    done(Accepted);
}

void TfmPBook::done(int result) {
    // Saving comes before the base class closes the dialog, so a warning about a failed save
    // appears while the window is still open.
    closeSteps();
    ProgramDialog::done(result);
}

void TfmPBook::takeGroups(const GroupMember& member) {
    TfmAdd& add = *dialogs_.add;
    // The names are added first, so that a group new in the dialog exists by the time the contact
    // is put into it. The dialog must not have been cleared yet.
    for (const QString& name : add.groupNames()) {
        groups_.add(toWin(name));
    }
    std::vector<std::string> checked;
    for (const QString& name : add.checkedGroups()) {
        checked.push_back(toWin(name));
    }
    groups_.setGroupsOf(member, checked);
}

void TfmPBook::closeSteps() {
    // A failed save is reported but does not hold the window open, nor does it keep the groups
    // below from being saved.
    if (book_.Modified) {
        std::string error;
        if (!book_.Save(&error)) {
            session_.reporter.warning(tr("Телефонная книга не сохранена. %1")
                                          .arg(translations::message(error))
                                          .toStdString());
        }
    }
    if (groups_.Modified) {
        std::string error;
        if (groupsFile_.save(groups_, &error)) {
            // Cleared only on success, so that after a failure the next closing tries again.
            groups_.Modified = false;
        } else {
            session_.reporter.warning(tr("Группы контактов не сохранены. %1")
                                          .arg(translations::message(error))
                                          .toStdString());
        }
    }
    dialogs_.search->hide();
}
