#include "app/send_view.h"

#include <QPlainTextEdit>

#include "common/reporter.h"
#include "ui/status_bar.h"

void SendView::started() {
    editor_->setEnabled(false);
}

void SendView::progress(int sent, int total) {
    status_->setPanelText(2, QString::fromStdString(gates::progressText(sent, total)));
}

void SendView::failed(const gates::SendFailure& failure) {
    reporter_.warning(failure.message);
}

void SendView::finished() {
    editor_->setEnabled(true);
}
