/*
 * Builds a check's button and result label in a dialog and follows the check held in check_: run
 * shows the waiting text and then fills it, done empties it and shows the account.
 */
#include "settings/check_row.h"

#include <QDialog>
#include <QLabel>
#include <QToolButton>

#include "translations/translations.h"
#include "ui/announcer.h"
#include "ui/controls.h"

CheckRow::CheckRow(QDialog* dialog, int top, int resultHeight) : QObject(dialog), dialog_(dialog) {
    button =
        controls::flatButton(dialog, "sbCheck", tr("Проверить"), QIcon(), QRect(16, top, 113, 30));
    result =
        controls::whiteLabel(dialog, "lbCheck", QString(), QRect(16, top + 34, 297, resultHeight));
    result->setWordWrap(true);
    result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    news_ = new Announcer(dialog);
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
    show(tr("Проверка..."));
}

void CheckRow::show(const QString& text) {
    result->setText(text);
    news_->announce(text);
}

void CheckRow::done(const std::string& account) {
    // Emptied before finished is emitted, so that a handler of that signal can start the next
    // check through run. A hidden dialog gets no text, yet the signal still goes out.
    check_.reset();
    if (dialog_->isVisible()) {
        show(translations::message(account));
    }
    emit finished();
}
