#include "phonebook/addphone.h"

#include "ui/look.h"

TfmAdd::TfmAdd(Session&, QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Запись"));
    look::paintWindow(this);
}
