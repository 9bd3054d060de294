/*
 * Lays out a small fixed-size dialog with three captioned text boxes and two buttons. The
 * constructor sets up only the window, and buildControls() makes the widgets and wires them, so
 * code that touches a box has to know that it exists. The name box drives the OK button through
 * edNameChange().
 */
#include "phonebook/addphone.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "phonebook/logic/entry_rule.h"
#include "ui/button_icons.h"
#include "ui/controls.h"
#include "ui/look.h"
#include "ui/win_text.h"

namespace {

// Sits 3 pixels below the given top, which centres the 16-pixel label roughly on the 21-pixel box
// that box() places at the same top.
QLabel* caption(QWidget* parent, const char* name, const QString& text, int top) {
    QLabel* label = controls::whiteLabel(parent, name, text, QRect(16, top + 3, 70, 16));
    QFont font(look::arialFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13);
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Takes the same top as its caption; rows are 32 pixels apart, at 16, 48 and 80.
QLineEdit* box(QWidget* parent, const char* name, int top) {
    QLineEdit* edit = controls::silverEdit(parent, name, QRect(88, top, 209, 21));
    look::paintBox(edit, look::scrollBarGrey());
    return edit;
}

}  // namespace

using controls::named;

TfmAdd::TfmAdd(QWidget* owner)
    : ProgramDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                               Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("fmAdd"));
    setWindowTitle(tr("Добавить"));
    setFixedSize(308, 151);
    move(280, 274);
    setFont(controls::dialogFont());
    look::paintWindow(this);
}

void TfmAdd::buildControls() {
    Label1 = caption(this, "Label1", tr("Имя"), 16);
    Label2 = caption(this, "Label2", tr("Телефон"), 48);
    Label3 = caption(this, "Label3", QStringLiteral("E-Mail"), 80);
    edName = box(this, "edName", 16);
    edTel = box(this, "edTel", 48);
    edEmail = box(this, "edEmail", 80);
    setTabOrder(edName, edTel);
    setTabOrder(edTel, edEmail);
    controls::tieLabel(Label1, edName);
    controls::tieLabel(Label2, edTel);
    controls::tieLabel(Label3, edEmail);

    BitBtn1 = named(new QPushButton(buttonIcons::ok(), QStringLiteral("OK"), this), "BitBtn1");
    BitBtn1->setGeometry(64, 112, 89, 25);
    BitBtn1->setDefault(true);
    // The name box starts empty and sends no textChanged for that, so the button has to start
    // disabled by hand.
    BitBtn1->setEnabled(false);
    BitBtn2 = named(new QPushButton(buttonIcons::cancel(), tr("Отмена"), this), "BitBtn2");
    BitBtn2->setGeometry(168, 112, 89, 25);
    // Only OK may be pressed by Enter.
    BitBtn2->setAutoDefault(false);
    setKeyButtons(nullptr, BitBtn2);

    connect(edName, &QLineEdit::textChanged, this, &TfmAdd::edNameChange);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TfmAdd::clear() {
    // Boxes not built yet are built empty.
    if (!controlsBuilt()) {
        return;
    }
    // Clearing a box that held text emits textChanged, and through edNameChange() that updates OK.
    edName->clear();
    edTel->clear();
    edEmail->clear();
}

void TfmAdd::FormShow() {
    edName->setFocus();
}

void TfmAdd::edNameChange() {
    // The rule works on the Windows-1251 form of the text, so the name is converted before it is
    // judged.
    BitBtn1->setEnabled(entry_rule::nameAccepted(toWin(edName->text())));
}
