/*
 * Locks the editor from started() until finished(), so a send that ended without finished() would
 * leave it disabled; failures go to the reporter.
 */
#include "app/web_send_view.h"

#include <QPlainTextEdit>

#include "common/reporter.h"
#include "ui/status_bar.h"

void WebSendView::started() {
    editor_->setEnabled(false);
}

void WebSendView::progress(int sent, int total) {
    status_->setPanelText(2, QString::fromStdString(gates::progressText(sent, total)));
}

void WebSendView::failed(const gates::SendFailure& failure) {
    reporter_.warning(failure.message);
}

void WebSendView::finished() {
    editor_->setEnabled(true);
}
