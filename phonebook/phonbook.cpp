#include "phonebook/phonbook.h"

#include "ui/look.h"
#include "ui/session.h"

TfmPBook::TfmPBook(Session& session, QWidget* owner) : QDialog(owner), session_(session) {
    setWindowTitle(QStringLiteral("Телефонная книга"));
    look::paintWindow(this);
    FormCreate();
}

void TfmPBook::FormCreate() {
    std::string notice;
    if (!book_.Load(session_.data.file("DIvore.adr"), nullptr, &notice)) {
        session_.reporter.error("Ошибка при загрузке программы");
        session_.endRequested = true;
    } else if (!notice.empty()) {
        session_.reporter.report({Reporter::Icon::Warning, false, Reporter::kErrorTitle, notice});
    }
}
