#include "app/email_send_view.h"

#include <QPlainTextEdit>
#include <QToolButton>

#include "common/reporter.h"
#include "ui/status_bar.h"

void EmailSendView::started() {
    editor_->setEnabled(false);
}

void EmailSendView::progress(int sent, int total) {
    status_->setPanelText(2, QString::fromStdString(gates::progressText(sent, total)));
}

void EmailSendView::failed(const gates::SendFailure& failure) {
    reporter_.warning(failure.message);
}

void EmailSendView::finished() {
    sendButton_->setText(QStringLiteral("Отправить"));
    editor_->setEnabled(true);
}
