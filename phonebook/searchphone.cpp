#include "phonebook/searchphone.h"

#include "app/look.h"

TfmSearch::TfmSearch(Session&, QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Поиск"));
    look::paintWindow(this);
}
