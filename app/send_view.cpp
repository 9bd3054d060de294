#include "app/send_view.h"

#include <QPlainTextEdit>

#include "common/reporter.h"
#include "translations/translations.h"
#include "ui/status_bar.h"

void SendView::started() {
    editor_->setEnabled(false);
}

void SendView::progress(int sent, int total, int) {
    status_->setPanelText(2, translations::message(gates::progressText(sent, total)));
}

void SendView::failed(const gates::SendFailure& failure) {
    reporter_.warning(failure.message);
}

void SendView::noted(const gates::SendNote& note) {
    if (!note.shown.empty()) {
        status_->setPanelText(2, translations::message(note.shown));
    }
}

void SendView::finished() {
    editor_->setEnabled(true);
    whenFinished_();
}
