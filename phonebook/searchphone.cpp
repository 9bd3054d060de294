#include "phonebook/searchphone.h"

#include "ui/look.h"

TfmSearch::TfmSearch(Session&, QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Поиск"));
    look::paintWindow(this);
}
