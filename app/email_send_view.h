#pragma once

#include "gates/logic/send_report.h"

class QPlainTextEdit;
class QToolButton;
class Reporter;
class StatusBar;

// What the main window shows of an e-mail send: the worker's hand-overs,
// run on the window's thread while the worker waits.
class EmailSendView : public gates::SendReport {
public:
    EmailSendView(QPlainTextEdit* editor, QToolButton* sendButton, StatusBar* status,
                  Reporter& reporter)
        : editor_(editor), sendButton_(sendButton), status_(status), reporter_(reporter) {}

    void started() override;
    void progress(int sent, int total) override;
    void failed(const gates::SendFailure& failure) override;
    void finished() override;

private:
    QPlainTextEdit* editor_;
    QToolButton* sendButton_;
    StatusBar* status_;
    Reporter& reporter_;
};
