#pragma once

#include "gates/logic/send_report.h"

class QPlainTextEdit;
class Reporter;
class StatusBar;

// What the main window shows of a send, whose hand-overs run on the window's
// thread while the worker waits: the editor locked, the progress in the third
// status panel, a failure in a box.
class SendView : public gates::SendReport {
public:
    SendView(QPlainTextEdit* editor, StatusBar* status, Reporter& reporter)
        : editor_(editor), status_(status), reporter_(reporter) {}

    void started() override;
    void progress(int sent, int total) override;
    void failed(const gates::SendFailure& failure) override;
    void finished() override;

private:
    QPlainTextEdit* editor_;
    StatusBar* status_;
    Reporter& reporter_;
};
