#pragma once

#include <functional>

#include "gates/logic/send_report.h"

class QPlainTextEdit;
class Reporter;
class StatusBar;

// What the main window shows of one send: the editor locked, the progress
// and a gate's own notes in the third status panel, a failure in a box.
class SendView : public gates::SendReport {
public:
    SendView(QPlainTextEdit* editor, StatusBar* status, Reporter& reporter,
             std::function<void()> whenFinished)
        : editor_(editor),
          status_(status),
          reporter_(reporter),
          whenFinished_(std::move(whenFinished)) {}

    void started() override;
    void progress(int sent, int total, int label) override;
    void failed(const gates::SendFailure& failure) override;
    void noted(const gates::SendNote& note) override;
    void finished() override;

private:
    QPlainTextEdit* editor_;
    StatusBar* status_;
    Reporter& reporter_;
    std::function<void()> whenFinished_;
};
