#include "phonebook/phonbook.h"

#include "ui/look.h"
#include "ui/session.h"

TfmPBook::TfmPBook(Session& session, QWidget* owner) : QDialog(owner), session_(session) {
    setWindowTitle(QStringLiteral("Телефонная книга"));
    look::paintWindow(this);
    FormCreate();
}

void TfmPBook::FormCreate() {
    book_.Load(session_.data.file("DIvore.adr"));
}
