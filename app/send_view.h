#pragma once

#include <QString>
#include <functional>

#include "gates/logic/send_report.h"

class QPlainTextEdit;
class Reporter;
class StatusBar;

// What the main window shows of one send: the editor locked, the progress
// and a gate's own notes in the third status panel, a failure in a box. A
// send that keeps telling of its message after it is over writes the panel
// only while no other send has written there since; its last word goes to
// whenLast.
class SendView : public gates::SendReport {
public:
    // The view that wrote status panel 2 last while its send ran, or that
    // wrote first into a panel nobody held; the window keeps it.
    using PanelHolder = const SendView*;

    SendView(QPlainTextEdit* editor, StatusBar* status, Reporter& reporter, PanelHolder& holder,
             std::function<void()> whenFinished, std::function<void(const QString&)> whenLast = {})
        : editor_(editor),
          status_(status),
          reporter_(reporter),
          holder_(holder),
          whenFinished_(std::move(whenFinished)),
          whenLast_(std::move(whenLast)) {}
    ~SendView() override;
    SendView(const SendView&) = delete;
    SendView& operator=(const SendView&) = delete;

    void started() override;
    void recipient(int index, int total) override;
    void progress(int sent, int total, int label) override;
    void failed(const gates::SendFailure& failure) override;
    void noted(const gates::SendNote& note) override;
    void finished() override;

private:
    void show(const QString& text);

    QPlainTextEdit* editor_;
    StatusBar* status_;
    Reporter& reporter_;
    PanelHolder& holder_;
    std::function<void()> whenFinished_;
    std::function<void(const QString&)> whenLast_;
    bool running_ = false;  // between started() and finished()
    int recipient_ = 0;     // of recipients_, in a send to several numbers
    int recipients_ = 0;
};
