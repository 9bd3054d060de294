// The main window's groups of contacts, typed in the number box after "@".
#include <QLineEdit>

#include "app/smsmain.h"
#include "phonebook/phonbook.h"
#include "ui/win_text.h"

group_recipients::Expanded TfmMain::expandedBox() const {
    static const ContactGroups kNone;
    return group_recipients::expand(toWin(edTel->text()),
                                    dialogs_.phoneBook ? dialogs_.phoneBook->groups() : kNone);
}
