/*
 * Turns the reports of one send into changes of the window. Views share one holder pointer, which
 * decides whose text may reach the status panel: a running send takes it over, a finished one
 * writes only while it still holds it or nobody does.
 */
#include "app/send_view.h"

#include <QPlainTextEdit>

#include "common/reporter.h"
#include "translations/translations.h"
#include "ui/status_bar.h"

SendView::~SendView() {
    // The shared pointer outlives this view, so it must not be left pointing here.
    if (holder_ == this) {
        holder_ = nullptr;
    }
}

void SendView::started() {
    running_ = true;
    editor_->setEnabled(false);
}

void SendView::recipient(int index, int total) {
    recipient_ = index;
    recipients_ = total;
}

void SendView::progress(int sent, int total, int) {
    show(translations::message(
        recipients_ > 0 ? gates::recipientProgressText(recipient_, recipients_, sent, total)
                        : gates::progressText(sent, total)));
}

void SendView::failed(const gates::SendFailure& failure) {
    reporter_.warning(failure.message);
}

void SendView::noted(const gates::SendNote& note) {
    const QString text = translations::message(note.shown);
    if (!text.isEmpty()) {
        show(text);
    }
    // The last note is passed on even when show() kept it off the panel.
    if (note.last && whenLast_) {
        whenLast_(text);
    }
}

void SendView::finished() {
    running_ = false;
    editor_->setEnabled(true);
    whenFinished_();
}

void SendView::show(const QString& text) {
    if (running_ || !holder_) {
        holder_ = this;
    }
    if (holder_ == this) {
        status_->setPanelText(2, text);
    }
}
