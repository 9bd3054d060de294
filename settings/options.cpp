/*
 * Builds the general settings window and connects it with the stored settings, the main window and
 * the gates' own dialogs. Values wait in held_ until buildControls() shows them; from then on
 * values() reads the controls, and both collecting and the snapshot go through it. A click on the
 * tray or contrast box is announced by a signal at once, while the chosen gate is announced on Ok
 * or cancel. Cancel shows the snapshot taken by FormShow() and sends the signals again with the
 * old values. The layout is computed from the gate table, so the number of gates and of their
 * dialogs decides the window's height.
 */
#include "settings/options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>
#include <limits>
#include <vector>

#include "common/file_io.h"
#include "gates/logic/gate_table.h"
#include "settings/logic/host_list.h"
#include "settings/logic/settings.h"
#include "translations/translations.h"
#include "ui/button_icons.h"
#include "ui/controls.h"
#include "ui/gate_dialog.h"
#include "ui/look.h"
#include "ui/radio_group.h"
#include "ui/session.h"
#include "ui/win_text.h"

using controls::flatButton;
using controls::named;

namespace {

// The gate box is laid out for the three gates; each row beyond them adds an
// item, and the box and the dialog grow by its height.
constexpr int kLaidOutGates = 3;
constexpr int kGateItemHeight = 24;
// Top plus height of the gate box as buildControls() places it, 121. Controls at or below this
// line move down when the box grows, so it must change together with that geometry.
constexpr int kGateBoxBottom = 24 + 97;
// The journal's row, below the switches.
constexpr int kJournalRowHeight = 24;
// The gates' dialog buttons stand in the table's order from left to right,
// one a row lower where it would pass the right edge of "Отмена". The dialog
// has room for two rows; each further one adds a row below them.
constexpr int kGateDialogRowHeight = 40;
constexpr int kGateButtonsLeft = 8;
// The right edge of "Отмена", which starts at 176 and is 113 wide.
constexpr int kGateButtonsRight = 289;
constexpr int kGateButtonGap = 3;
constexpr int kGateButtonRoom = 2;

// The pause between the recipients of a send, below the journal's row.
constexpr int kPauseRowTop = 288 + kJournalRowHeight;
// Each row starts where the one above ends: pause at 312, name at 336, language at 360, contrast
// at 408. A new row has to join this chain, the window height in the constructor and the sum named
// below in buildControls().
constexpr int kPauseRowHeight = 24;
// Its choices in seconds; a stored value beside them is offered too.
constexpr std::uint32_t kRecipientPauses[] = {0, 1, 2, 3, 5, 10, 15, 30, 60};

// "Текст вместо имени", below the pause's row.
constexpr int kNoNameRowTop = kPauseRowTop + kPauseRowHeight;
constexpr int kNoNameRowHeight = 24;

// The language row and its note, below the name's.
constexpr int kLanguageRowTop = kNoNameRowTop + kNoNameRowHeight;
// Holds two lines: the box, 21 high, and the note that starts 26 below the row's top.
constexpr int kLanguageRowHeight = 48;
// "Контрастное оформление", below the language's note.
constexpr int kContrastRowTop = kLanguageRowTop + kLanguageRowHeight;
constexpr int kContrastRowHeight = 24;

// Three gates or fewer add nothing, five add 48. The size is made an int before the subtraction,
// because an unsigned one would wrap round for a table shorter than three.
int extraHeight(std::span<const gates::GateRow> table) {
    return std::max(0, static_cast<int>(table.size()) - kLaidOutGates) * kGateItemHeight;
}

}  // namespace

// Fills rows from the left. With buttons 100 wide the first two stand at 8 and 111; a third at 214
// would end at 314, past 289, so it opens row 1 at 8. A button wider than the whole row stays
// where it is when it is first in its row, otherwise an empty row would be left above it.
std::vector<TfmOptions::GateDialogButton> TfmOptions::placeGateButtons(const Session& session) {
    std::vector<GateDialogButton> buttons;
    int row = 0;
    int left = kGateButtonsLeft;
    for (const NamedDialog& named : namedDialogs(session.gates, gateDialogTable(session))) {
        if (left > kGateButtonsLeft && left + named.form->buttonWidth > kGateButtonsRight) {
            ++row;
            left = kGateButtonsLeft;
        }
        buttons.push_back({named, row, left});
        left += named.form->buttonWidth + kGateButtonGap;
    }
    return buttons;
}

// Rows are handed out in rising order, so the last button has the highest one. Two rows add
// nothing; four add 80.
int TfmOptions::extraDialogHeight() const {
    const int rows = gateDialogs_.empty() ? 0 : gateDialogs_.back().row + 1;
    return std::max(0, rows - kGateButtonRoom) * kGateDialogRowHeight;
}

TfmOptions::TfmOptions(Session& session, const Settings& stored, QWidget* owner)
    : ProgramDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint),
      session_(session),
      hostFile_(session.data.file("smtp.dat")),
      gateDialogs_(placeGateButtons(session)) {
    setObjectName(QStringLiteral("fmOptions"));
    setWindowTitle(tr("Настройки"));
    // Comes to 583 before the two extras. One kGateDialogRowHeight is always included, for the
    // second row of dialog buttons, and extraDialogHeight() counts from the third.
    setFixedSize(346, 399 + kJournalRowHeight + kPauseRowHeight + kNoNameRowHeight +
                          kLanguageRowHeight + kContrastRowHeight + kGateDialogRowHeight +
                          extraDialogHeight() + extraHeight(session.gates));
    setFont(controls::dialogFont());
    look::paintWindow(this);
    held_.ownAddress = stored.Email;
    held_.host = stored.SMTP;
    // The main window has set its tray mode from the same value; the gate it
    // holds comes by setGate.
    held_.tray = stored.Tray;
    held_.numbering = stored.Numeric;
    held_.automatic = stored.Automatic;
    held_.journal = stored.Journal;
    held_.journalDays = stored.JournalDays;
    // Kept as a number because it is also the item's position in cbLanguage.
    held_.language = static_cast<int>(stored.Language);
    held_.highContrast = static_cast<bool>(stored.HighContrast);
    held_.recipientPause = stored.RecipientPause;
    held_.noNameText = stored.NoNameText;
    // When smtp.dat cannot be read the host list stays empty and the window works without
    // suggestions.
    if (auto lines = hostFile_.readLines()) {
        hosts_ = std::move(*lines);
        host_list::sort(hosts_);
    }
}

// The order of the steps matters: the controls are created at their places for three gates, then
// moved down for a longer table, then chained for Tab, connected, and filled last.
void TfmOptions::buildControls() {
    QStringList gateCaptions;
    for (const auto& gate : session_.gates) {
        gateCaptions << translations::message(gate.optionsCaption);
    }
    rgGate = named(new RadioGroup(tr("Отправлять SMS через "), gateCaptions, this), "rgGate");
    rgGate->setGeometry(8, 24, 313, 97);
    look::whiteText(rgGate);
    for (int i = 0; i < static_cast<int>(gateCaptions.size()); ++i) {
        look::whiteText(rgGate->item(i));
    }

    Label5 = controls::whiteLabel(this, "Label5", QStringLiteral("SMTP"), QRect(32, 143, 30, 13));
    cbHost = named(new QComboBox(this), "cbHost");
    cbHost->setGeometry(107, 137, 174, 21);
    cbHost->setEditable(true);
    // Only "Ok" changes the list: no insertion on Enter, no completion.
    cbHost->setInsertPolicy(QComboBox::NoInsert);
    cbHost->setCompleter(nullptr);
    look::paintBox(cbHost, look::silver());
    keepCp1251(cbHost);
    // A line edit cuts its text at 32767 characters by default; a longer stored host would be
    // shortened just by being shown and then collected.
    cbHost->lineEdit()->setMaxLength(std::numeric_limits<int>::max());

    Label4 = controls::whiteLabel(this, "Label4", tr("Ваш E-Mail"), QRect(32, 176, 53, 13));
    edOt = controls::silverEdit(this, "edOt", QRect(107, 170, 171, 21));
    controls::tieLabel(Label5, cbHost);
    controls::tieLabel(Label4, edOt);

    cbNumeric = controls::whiteCheckBox(this, "cbNumeric", tr("Нумеровать сообщения"),
                                        QRect(32, 216, 153, 17));
    cbTray =
        controls::whiteCheckBox(this, "cbTray", tr("Сворачивать в Трей"), QRect(32, 240, 137, 17));
    cbAutomatic = controls::whiteCheckBox(this, "cbAutomatic",
                                          tr("Автоматическая транслитерация перед отправкой"),
                                          QRect(32, 264, 289, 17));

    cbJournal =
        controls::whiteCheckBox(this, "cbJournal", tr("Вести журнал"), QRect(32, 288, 105, 17));
    Label6 = controls::whiteLabel(this, "Label6", tr("Хранить журнал"), QRect(148, 290, 80, 13));
    cbJournalDays = named(new QComboBox(this), "cbJournalDays");
    cbJournalDays->setGeometry(236, 284, 85, 21);
    look::paintBox(cbJournalDays, look::silver());
    controls::tieLabel(Label6, cbJournalDays);

    lbRecipientPause =
        controls::whiteLabel(this, "lbRecipientPause", tr("Пауза между получателями, с"),
                             QRect(32, kPauseRowTop + 4, 160, 13));
    cbRecipientPause = named(new QComboBox(this), "cbRecipientPause");
    cbRecipientPause->setGeometry(236, kPauseRowTop, 85, 21);
    look::paintBox(cbRecipientPause, look::silver());
    controls::tieLabel(lbRecipientPause, cbRecipientPause);

    lbNoNameText = controls::whiteLabel(this, "lbNoNameText", tr("Текст вместо имени"),
                                        QRect(32, kNoNameRowTop + 4, 120, 13));
    edNoNameText = controls::silverEdit(this, "edNoNameText", QRect(160, kNoNameRowTop, 161, 21));
    controls::tieLabel(lbNoNameText, edNoNameText);

    // The height of the rows between the switches and the dialog buttons, 144, which puts the
    // first row of those buttons at 448.
    const int below = kJournalRowHeight + kPauseRowHeight + kNoNameRowHeight + kLanguageRowHeight +
                      kContrastRowHeight;
    for (auto& each : gateDialogs_) {
        const GateDialogRow& form = *each.named.form;
        each.button = flatButton(
            this, buttonName(each.named).toUtf8().constData(), translations::message(form.dialog),
            QIcon(),
            QRect(each.left, 304 + below + each.row * kGateDialogRowHeight, form.buttonWidth, 33),
            Qt::white, QStringLiteral("Arial"));
    }
    // Looked up by object name, so this must follow the loop that creates the buttons. The pointer
    // is null when no button has that name.
    SpeedButton3 =
        findChild<QToolButton*>(QStringLiteral("SpeedButton3"), Qt::FindDirectChildrenOnly);
    SpeedButton4 =
        findChild<QToolButton*>(QStringLiteral("SpeedButton4"), Qt::FindDirectChildrenOnly);
    // 536 while the dialog buttons take up to two rows, and 40 more for each further row.
    const int okRowTop = 352 + below + kGateDialogRowHeight + extraDialogHeight();
    SpeedButton1 = flatButton(this, "SpeedButton1", QStringLiteral("Ok"), buttonIcons::ok(),
                              QRect(48, okRowTop, 129, 30));
    SpeedButton2 = flatButton(this, "SpeedButton2", tr("Отмена"), buttonIcons::cancel(),
                              QRect(176, okRowTop, 113, 30));
    buildLanguageRow();
    cbContrast = controls::whiteCheckBox(this, "cbContrast", tr("Контрастное оформление"),
                                         QRect(32, kContrastRowTop, 249, 17));

    // Must come after the last control is created, the language row and contrast box included, or
    // a later one would stay at its old height. Only direct children are moved, and the gate box
    // itself, at 24, stays. With four gates the extra is 24 and Label5 goes from 143 to 167.
    if (const int extra = extraHeight(session_.gates)) {
        rgGate->resize(rgGate->width(), rgGate->height() + extra);
        for (auto* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (control->y() >= kGateBoxBottom) {
                control->move(control->x(), control->y() + extra);
            }
        }
    }

    // Each call places its second control after its first, so the chain is built from front to
    // back. It starts at the last gate's item, which needs a table with at least one row.
    setTabOrder(rgGate->item(static_cast<int>(gateCaptions.size()) - 1), cbHost);
    setTabOrder(cbHost, edOt);
    setTabOrder(edOt, cbTray);
    setTabOrder(cbTray, cbNumeric);
    setTabOrder(cbNumeric, cbAutomatic);
    setTabOrder(cbAutomatic, cbJournal);
    setTabOrder(cbJournal, cbJournalDays);
    setTabOrder(cbJournalDays, cbRecipientPause);
    setTabOrder(cbRecipientPause, edNoNameText);
    setTabOrder(edNoNameText, cbLanguage);
    setTabOrder(cbLanguage, cbContrast);
    // Then the buttons, left to right and top to bottom.
    QWidget* previous = cbContrast;
    for (const auto& each : gateDialogs_) {
        setTabOrder(previous, each.button);
        previous = each.button;
    }
    setTabOrder(previous, SpeedButton1);
    setTabOrder(SpeedButton1, SpeedButton2);
    setKeyButtons(SpeedButton1, SpeedButton2);

    connect(SpeedButton1, &QToolButton::clicked, this, &TfmOptions::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TfmOptions::SpeedButton2Click);
    for (std::size_t i = 0; i < gateDialogs_.size(); ++i) {
        // Captures the index and not the dialog, because setGateDialog() may supply the dialog
        // after the button is connected.
        connect(gateDialogs_[i].button, &QToolButton::clicked, this,
                [this, i] { openGateDialog(i); });
    }
    // clicked comes from the user and not from setChecked(), so showValues() can fill these boxes
    // without announcing anything. SpeedButton2Click() therefore sends the signals itself.
    connect(cbTray, &QCheckBox::clicked, this, &TfmOptions::cbTrayClick);
    connect(cbContrast, &QCheckBox::clicked, this, &TfmOptions::contrastChanged);
    connect(rgGate, &RadioGroup::clicked, this, &TfmOptions::rgGateClick);

    fillHostBox();
    showValues(held_);
}

// The items must stand in the numeric order of LanguageChoice: the position is cast to it in
// collectOwn() and from it in the constructor.
void TfmOptions::buildLanguageRow() {
    lbLanguage = controls::whiteLabel(this, "lbLanguage", tr("Язык интерфейса"),
                                      QRect(32, kLanguageRowTop + 4, 89, 13));
    cbLanguage = named(new QComboBox(this), "cbLanguage");
    cbLanguage->setGeometry(160, kLanguageRowTop, 121, 21);
    look::paintBox(cbLanguage, look::silver());
    // Each language by its own name, which its reader finds in any language.
    cbLanguage->addItems({tr("системный"), QStringLiteral("Русский"), QStringLiteral("Українська"),
                          QStringLiteral("English")});
    controls::tieLabel(lbLanguage, cbLanguage);
    lbLanguageNote = controls::whiteLabel(this, "lbLanguageNote",
                                          tr("Язык сменится при следующем запуске программы"),
                                          QRect(32, kLanguageRowTop + 26, 249, 13));
}

// The one place where the controls are read back. Before they exist it answers from held_, so
// callers need not know whether the window was ever opened.
options_rules::OptionsValues TfmOptions::values() const {
    if (!controlsBuilt()) {
        return held_;
    }
    options_rules::OptionsValues values;
    values.gateIndex = rgGate->itemIndex();
    values.tray = cbTray->isChecked();
    values.numbering = cbNumeric->isChecked();
    values.ownAddress = toWin(edOt->text());
    values.host = toWin(cbHost->currentText());
    values.automatic = cbAutomatic->isChecked();
    values.journal = cbJournal->isChecked();
    // Read from the item's data, since the caption is translated text that cannot be turned back
    // into a number.
    values.journalDays = cbJournalDays->currentData().toUInt();
    values.language = cbLanguage->currentIndex();
    values.highContrast = cbContrast->isChecked();
    values.recipientPause = cbRecipientPause->currentData().toUInt();
    values.noNameText = toWin(edNoNameText->text());
    return values;
}

void TfmOptions::showValues(const options_rules::OptionsValues& values) {
    rgGate->setItemIndex(values.gateIndex);
    // Set here as well as on a click, because the gate may have been changed by code. Disabling
    // leaves the tick as it is, so the choice survives a gate without numbering.
    cbNumeric->setEnabled(numberingEnabled(values.gateIndex));
    cbTray->setChecked(values.tray);
    cbNumeric->setChecked(values.numbering);
    cbAutomatic->setChecked(values.automatic);
    cbLanguage->setCurrentIndex(values.language);
    cbContrast->setChecked(values.highContrast);
    edOt->setText(fromWin(values.ownAddress));
    cbHost->setEditText(fromWin(values.host));
    cbJournal->setChecked(values.journal);
    fillJournalDays(values.journalDays);
    cbRecipientPause->clear();
    std::vector<std::uint32_t> pauses(std::begin(kRecipientPauses), std::end(kRecipientPauses));
    // A stored pause that is not among the choices is inserted in its place: 7 goes between 5 and
    // 10. upper_bound relies on kRecipientPauses being in ascending order. Without this step the
    // search below would find no item, and the value would be collected as 0.
    if (std::find(pauses.begin(), pauses.end(), values.recipientPause) == pauses.end()) {
        pauses.insert(std::upper_bound(pauses.begin(), pauses.end(), values.recipientPause),
                      values.recipientPause);
    }
    for (std::uint32_t seconds : pauses) {
        cbRecipientPause->addItem(seconds == 0 ? tr("нет") : QString::number(seconds), seconds);
    }
    cbRecipientPause->setCurrentIndex(cbRecipientPause->findData(values.recipientPause));
    edNoNameText->setText(fromWin(values.noNameText));
}

// Zero has a caption without a count, translated as one message. For other numbers the result
// shows whether a translation exists: without one, tr() gives back the source text, "1 дней" for
// 1, which equals the comparison string, and the Russian rule's own form is used.
QString TfmOptions::journalDaysCaption(std::uint32_t days) const {
    const QString russian = QString::fromStdString(options_rules::journalDaysCaption(days));
    if (days == 0) {
        return translations::message(russian.toStdString());
    }
    // The rule counts in Russian; a translation counts by its own plural forms.
    const QString counted = tr("%n дней", "the journal kept for", static_cast<int>(days));
    return counted == QStringLiteral("%1 дней").arg(days) ? russian : counted;
}

void TfmOptions::fillJournalDays(std::uint32_t days) {
    cbJournalDays->clear();
    for (std::uint32_t choice : options_rules::journalDayChoices(days)) {
        cbJournalDays->addItem(journalDaysCaption(choice), choice);
    }
    cbJournalDays->setCurrentIndex(cbJournalDays->findData(days));
}

// Shows a gate chosen elsewhere, without announcing it back through gateChosen.
void TfmOptions::setGate(TGate gate) {
    // The gate box lists the table's rows in their order.
    const gates::GateRow& row = gates::storedRow(session_.gates, static_cast<std::uint32_t>(gate));
    // The position comes from the row's address, so storedRow() must return a reference into
    // session_.gates and not to a copy. The third row gives 2.
    const int itemIndex = static_cast<int>(&row - session_.gates.data());
    if (!controlsBuilt()) {
        held_.gateIndex = itemIndex;
        return;
    }
    rgGate->setItemIndex(itemIndex);
    cbNumeric->setEnabled(numberingEnabled(rgGate->itemIndex()));
}

void TfmOptions::fillHostBox() {
    // Replacing the items must not change the host text.
    const QString text = cbHost->currentText();
    // Clearing an editable box empties its edit text too, and the first item added would then fill
    // it; hence the copy taken above.
    cbHost->clear();
    for (const auto& host : hosts_) {
        cbHost->addItem(fromWin(host));
    }
    cbHost->setEditText(text);
}

bool TfmOptions::saveHostList(std::string* error) const {
    return hostFile_.writeLines(hosts_, error);
}

// A gate whose dialog has not been supplied is skipped, and its values in settings stay as the
// caller passed them. The chosen gate is not written here either.
void TfmOptions::collect(Settings& settings) const {
    collectOwn(settings);
    for (const auto& each : gateDialogs_) {
        if (each.dialog) {
            each.dialog->collect(settings);
        }
    }
}

// Kept apart from collect() so that openGateDialog() can pass on this window's values without
// asking the gates' dialogs.
void TfmOptions::collectOwn(Settings& settings) const {
    const options_rules::OptionsValues live = values();
    settings.Email = live.ownAddress;
    settings.SMTP = live.host;
    settings.Tray = live.tray;
    settings.Numeric = live.numbering;
    settings.Automatic = live.automatic;
    settings.Journal = live.journal;
    settings.JournalDays = live.journalDays;
    settings.Language = static_cast<LanguageChoice>(live.language);
    settings.HighContrast = live.highContrast;
    settings.RecipientPause = live.recipientPause;
    settings.NoNameText = live.noNameText;
}

// Taken anew at each showing, since the controls keep their values between showings and cancel
// must return to the latest accepted ones.
void TfmOptions::FormShow() {
    snapshot_ = values();
}

// Only the numbering box follows the click; the gate itself is announced when the window is closed
// by one of its buttons.
void TfmOptions::rgGateClick() {
    cbNumeric->setEnabled(numberingEnabled(rgGate->itemIndex()));
}

// Translates the position in the box into the row's storedIndex, as the two may differ. With no
// item chosen nothing is emitted.
void TfmOptions::applyGate(int itemIndex) {
    if (const auto* row = rowOfItem(itemIndex)) {
        emit gateChosen(static_cast<TGate>(row->storedIndex));
    }
}

bool TfmOptions::numberingEnabled(int itemIndex) const {
    const auto* row = rowOfItem(itemIndex);
    return row && row->numbering;
}

// Returns a pointer into the session's table, which the caller does not own, or null for a
// position outside it. The sign is tested before the cast, as -1 would become a huge index.
const gates::GateRow* TfmOptions::rowOfItem(int itemIndex) const {
    return itemIndex >= 0 && itemIndex < static_cast<int>(session_.gates.size())
               ? &session_.gates[static_cast<std::size_t>(itemIndex)]
               : nullptr;
}

void TfmOptions::cbTrayClick() {
    emit trayModeChanged(cbTray->isChecked());
}

// Gives the dialog what is on screen now, so a host or address typed but not yet accepted already
// counts there. exec() returns when the dialog is closed. A button without a dialog does nothing.
void TfmOptions::openGateDialog(std::size_t index) {
    if (GateDialog* dialog = gateDialogs_[index].dialog) {
        Settings live;
        collectOwn(live);
        dialog->opening(live);
        dialog->exec();
    }
}

// Stores the pointer without taking ownership, so the dialog must outlive its use here. A name
// that matches no button is ignored.
void TfmOptions::setGateDialog(std::string_view name, GateDialog* dialog) {
    for (auto& each : gateDialogs_) {
        if (each.named.form->dialog == name) {
            each.dialog = dialog;
        }
    }
}

QToolButton* TfmOptions::gateButton(std::string_view gate) const {
    const gates::GateRow* row = gates::rowNamed(session_.gates, gate);
    if (!row || !row->dialog) {
        return nullptr;
    }
    for (const auto& each : gateDialogs_) {
        // The string_view makes this a comparison of characters; two plain pointers would be
        // compared by address.
        if (each.named.form->dialog == std::string_view(row->dialog)) {
            return each.button;
        }
    }
    return nullptr;
}

void TfmOptions::SpeedButton1Click() {
    applyGate(rgGate->itemIndex());
    // withHost takes its list by value: the dialog's own list stays as it is.
    std::vector<std::string> updated = host_list::withHost(hosts_, toWin(cbHost->currentText()));
    // The same size is taken to mean that the host added nothing, and the box is then not
    // refilled.
    if (updated.size() != hosts_.size()) {
        hosts_ = std::move(updated);
        fillHostBox();
    }
    accept();
}

// The gates' dialogs are left alone, as what was accepted in them does not belong to this
// snapshot. The signals repeat the old gate, tray mode and contrast even when nothing was changed,
// so receivers must accept a value they already have.
void TfmOptions::SpeedButton2Click() {
    showValues(snapshot_);
    applyGate(snapshot_.gateIndex);
    emit trayModeChanged(snapshot_.tray);
    emit contrastChanged(snapshot_.highContrast);
    reject();
}
