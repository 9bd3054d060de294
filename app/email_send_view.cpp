/*
 * Resets the button's caption before the base class finishes the send.
 */
#include "app/email_send_view.h"

#include <QToolButton>

void EmailSendView::finished() {
    sendButton_->setText(QStringLiteral("Отправить"));
    SendView::finished();
}
