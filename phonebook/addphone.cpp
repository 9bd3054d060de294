#include "phonebook/addphone.h"

#include "app/look.h"

TfmAdd::TfmAdd(Session&, QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Запись"));
    look::paintWindow(this);
}
