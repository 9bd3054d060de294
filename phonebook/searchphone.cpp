/*
 * Asks for a text and a field to search, and leaves the search itself to whoever receives
 * findRequested. The receiver answers through showFound, which fills or empties the result line.
 * Showing the window clears that line, while the text and the chosen field stay, since closing by
 * the cancel button only hides it.
 */
#include "phonebook/searchphone.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "ui/announcer.h"
#include "ui/button_icons.h"
#include "ui/controls.h"
#include "ui/look.h"
#include "ui/win_text.h"

using controls::named;

namespace {

// The row and size are fixed here, so that the choices differ only in caption and left edge.
QRadioButton* choice(QWidget* parent, const char* name, const QString& caption, int left) {
    auto* button = named(new QRadioButton(caption, parent), name);
    button->setGeometry(left, 56, 90, 17);
    QFont font(look::arialFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    button->setFont(font);
    look::whiteText(button);
    return button;
}

}  // namespace

TfmSearch::TfmSearch(QWidget* owner)
    : ProgramDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("fmSearch"));
    setWindowTitle(tr("Поиск"));
    setFixedSize(345, 90);
    setFont(controls::dialogFont());
    look::paintWindow(this);
}

void TfmSearch::buildControls() {
    edSearch = controls::silverEdit(this, "edSearch", QRect(24, 16, 209, 21));
    look::paintBox(edSearch, look::scrollBarGrey());
    edSearch->setAccessibleName(tr("Что искать"));
    rbName = choice(this, "rbName", tr("по имени"), 48);
    rbEmail = choice(this, "rbEmail", tr("по E-Mail"), 144);
    // Both radio buttons have the same parent, so Qt unchecks one when the other is checked, and
    // one is in force from the start.
    rbName->setChecked(true);
    lbResult = controls::whiteLabel(this, "lbResult", QString(), QRect(24, 38, 209, 16));
    announcer_ = new Announcer(this);

    // Wide enough for either caption in every language in the dialog's own font.
    SpeedButton1 = controls::flatButton(this, "SpeedButton1", tr("Искать"), buttonIcons::search(),
                                        QRect(240, 16, 97, 25), Qt::white, QStringLiteral("Arial"));
    SpeedButton2 = controls::flatButton(this, "SpeedButton2", tr("Отмена"), buttonIcons::cancel(),
                                        QRect(240, 48, 97, 22), Qt::white, QStringLiteral("Arial"));
    setKeyButtons(SpeedButton1, SpeedButton2);
    connect(SpeedButton1, &QToolButton::clicked, this, &TfmSearch::BitBtn1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TfmSearch::BitBtn2Click);
}

void TfmSearch::FormShow() {
    lbResult->clear();
    // Over the program's main window: the outermost of the windows it stands beside.
    QWidget* over = parentWidget();
    // The direct parent may itself be a dialog, such as the phone book, so the climb goes on until
    // a window has no parent.
    while (over && over->parentWidget()) {
        over = over->parentWidget();
    }
    if (over) {
        // For a window of 345 by 90, rect().center() is (172, 44); over a centre at (500, 400) its
        // corner goes to (328, 356). Without a parent the window is not moved.
        move(over->frameGeometry().center() - rect().center());
    }
}

void TfmSearch::showFound(bool found) {
    // The label and the announcer are null until the controls are built.
    ensureControls();
    lbResult->setText(found ? QString() : tr("Ничего не найдено"));
    if (!found) {
        announcer_->announce(lbResult->text());
    }
}

void TfmSearch::BitBtn1Click() {
    emit findRequested(toWin(edSearch->text()),
                       rbEmail->isChecked() ? SearchField::Email : SearchField::Name);
}

void TfmSearch::BitBtn2Click() {
    hide();
}
