#include "phonebook/phonbook.h"

#include "ui/look.h"
#include "ui/session.h"

TfmPBook::TfmPBook(Session& session, QWidget* owner) : QDialog(owner), session_(session) {
    setWindowTitle(QStringLiteral("Телефонная книга"));
    look::paintWindow(this);
    FormCreate();
}

void TfmPBook::FormCreate() {
    if (!book_.Load(session_.data.file("DIvore.adr"))) {
        session_.reporter.error("Ошибка при загрузке программы");
        session_.endRequested = true;
    }
}
