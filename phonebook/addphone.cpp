/*
 * Lets the user enter one contact and tick the groups it belongs to. The constructor only shapes
 * the window; buildControls() makes the boxes, list and buttons later, so clear() and the methods
 * that read or fill the list allow for controls not built yet. The list is filled by setGroups()
 * and extended by sbNewGroupClick(), both through addGroupItem(), which keeps it sorted. Nothing
 * is stored here: the texts and checks stay in the controls for the caller to read.
 */
#include "phonebook/addphone.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "phonebook/logic/contact_groups.h"
#include "phonebook/logic/entry_rule.h"
#include "ui/button_icons.h"
#include "ui/controls.h"
#include "ui/look.h"
#include "ui/win_text.h"

namespace {

// The label sits 3 pixels below top, which centres its 16 pixels on the 21 of the box in the same
// row: for top 16 the box spans 16 to 37 and the label 19 to 35.
QLabel* caption(QWidget* parent, const char* name, const QString& text, int top) {
    QLabel* label = controls::whiteLabel(parent, name, text, QRect(16, top + 3, 70, 16));
    QFont font(look::arialFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13);
    font.setBold(true);
    label->setFont(font);
    return label;
}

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
    // The groups' column stands right of the boxes and buttons, which stay where they were.
    setFixedSize(484, 151);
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
    // The name box starts empty, so OK starts disabled; edNameChange() judges it anew at each
    // change of the text.
    BitBtn1->setEnabled(false);
    BitBtn2 = named(new QPushButton(buttonIcons::cancel(), tr("Отмена"), this), "BitBtn2");
    BitBtn2->setGeometry(168, 112, 89, 25);
    // Only OK may be pressed by Enter.
    BitBtn2->setAutoDefault(false);
    setKeyButtons(nullptr, BitBtn2);

    lbGroups = named(new QListWidget(this), "lbGroups");
    lbGroups->setGeometry(312, 16, 161, 58);
    lbGroups->setAccessibleName(tr("Группы"));
    lbGroups->setToolTip(tr("Группы, в которых контакт: отметьте нужные пробелом или мышью"));
    look::paintBox(lbGroups, look::scrollBarGrey());
    edNewGroup = box(this, "edNewGroup", 80);
    edNewGroup->setGeometry(312, 80, 161, 21);
    edNewGroup->setPlaceholderText(tr("имя новой группы"));
    edNewGroup->setAccessibleName(tr("Имя новой группы"));
    // Lets eventFilter() see Enter before the box does, and so before it reaches the default
    // button.
    edNewGroup->installEventFilter(this);
    sbNewGroup = named(new QPushButton(tr("новая группа"), this), "sbNewGroup");
    sbNewGroup->setGeometry(312, 112, 161, 25);
    sbNewGroup->setAutoDefault(false);
    setTabOrder(edEmail, lbGroups);
    setTabOrder(lbGroups, edNewGroup);
    setTabOrder(edNewGroup, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, sbNewGroup);

    connect(sbNewGroup, &QPushButton::clicked, this, &TfmAdd::sbNewGroupClick);
    connect(edName, &QLineEdit::textChanged, this, &TfmAdd::edNameChange);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TfmAdd::clear() {
    // Boxes not built yet are built empty.
    if (!controlsBuilt()) {
        return;
    }
    // If this changes the text, textChanged runs edNameChange(), which is what disables OK.
    edName->clear();
    edTel->clear();
    edEmail->clear();
    edNewGroup->clear();
    for (int i = 0; i < lbGroups->count(); ++i) {
        lbGroups->item(i)->setCheckState(Qt::Unchecked);
    }
}

// Names are matched without letter case, and the spelling in names wins: Work in names, with work
// and Home in checked, gives Home and Work, both checked.
void TfmAdd::setGroups(const QStringList& names, const QStringList& checked) {
    ensureControls();
    lbGroups->clear();
    for (const QString& name : names) {
        addGroupItem(name, checked.contains(name, Qt::CaseInsensitive));
    }
    for (const QString& name : checked) {
        if (!names.contains(name, Qt::CaseInsensitive)) {
            addGroupItem(name, true);
        }
    }
}

QStringList TfmAdd::groupNames() const {
    QStringList names;
    // lbGroups is null before the controls are built; testing that first gives an empty list
    // instead of a crash.
    for (int i = 0; controlsBuilt() && i < lbGroups->count(); ++i) {
        names << lbGroups->item(i)->text();
    }
    return names;
}

QStringList TfmAdd::checkedGroups() const {
    QStringList names;
    for (int i = 0; controlsBuilt() && i < lbGroups->count(); ++i) {
        if (lbGroups->item(i)->checkState() == Qt::Checked) {
            names << lbGroups->item(i)->text();
        }
    }
    return names;
}

void TfmAdd::addGroupItem(const QString& name, bool checked) {
    // Finds the first item not below the name, letter case aside: Home goes between Friends and
    // Work, at 1.
    int at = 0;
    while (at < lbGroups->count() &&
           QString::compare(lbGroups->item(at)->text(), name, Qt::CaseInsensitive) < 0) {
        ++at;
    }
    // Made without a parent, since passing the list would append it at once; insertItem() hands it
    // to the list.
    auto* item = new QListWidgetItem(name);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    lbGroups->insertItem(at, item);
}

// A name already listed, letter case aside, is checked rather than listed twice.
void TfmAdd::sbNewGroupClick() {
    // Cleaned as ContactGroups does it, so the list shows the name a group would be stored under:
    // my;;team becomes my team.
    const QString name = fromWin(ContactGroups::cleanName(toWin(edNewGroup->text())));
    if (name.isEmpty()) {
        edNewGroup->setFocus();
        return;
    }
    const auto found = lbGroups->findItems(name, Qt::MatchFixedString);
    if (found.isEmpty()) {
        addGroupItem(name, true);
    } else {
        found.first()->setCheckState(Qt::Checked);
    }
    edNewGroup->clear();
    // Looked up again as the item may be new or old; the branches above have made sure there is
    // one, so first() is valid.
    lbGroups->setCurrentItem(lbGroups->findItems(name, Qt::MatchFixedString).first());
}

// Enter in the new group's box adds it; OK stays for the other boxes.
bool TfmAdd::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edNewGroup && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // An empty box lets Enter through to OK. Blanks alone do not: they are consumed here, and
        // sbNewGroupClick() adds nothing.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !edNewGroup->text().isEmpty()) {
            sbNewGroupClick();
            return true;
        }
    }
    return ProgramDialog::eventFilter(watched, event);
}

void TfmAdd::FormShow() {
    edName->setFocus();
}

void TfmAdd::edNameChange() {
    BitBtn1->setEnabled(entry_rule::nameAccepted(toWin(edName->text())));
}
