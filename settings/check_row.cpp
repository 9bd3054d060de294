#include "settings/check_row.h"

#include <QDialog>
#include <QLabel>
#include <QToolButton>

#include "translations/translations.h"
#include "ui/controls.h"

CheckRow::CheckRow(QDialog* dialog, int top, int resultHeight) : QObject(dialog), dialog_(dialog) {
    button =
        controls::flatButton(dialog, "sbCheck", tr("Проверить"), QIcon(), QRect(16, top, 113, 30));
    result =
        controls::whiteLabel(dialog, "lbCheck", QString(), QRect(16, top + 34, 297, resultHeight));
    result->setWordWrap(true);
    result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(dialog, &QDialog::finished, this, [this] {
        if (check_) {
            check_->abort();
        }
    });
}

CheckRow::~CheckRow() = default;

void CheckRow::clearUnlessRunning() {
    if (!check_) {
        result->clear();
    }
}

void CheckRow::starting() {
    button->setEnabled(false);
    result->setText(tr("Проверка..."));
}

void CheckRow::done(const std::string& account) {
    check_.reset();
    button->setEnabled(true);
    if (dialog_->isVisible()) {
        result->setText(translations::message(account));
    }
    emit finished();
}
