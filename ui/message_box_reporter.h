#pragma once

#include <QPointer>
#include <QWidget>

#include "common/reporter.h"

// Shows a report as a message box owned by the main window once start-up has
// handed it over. Start-up's own failures come before any window exists, so
// their box has no owner.
class MessageBoxReporter : public Reporter {
public:
    void setOwner(QWidget* owner) { owner_ = owner; }
    // Nobody is there to answer any more (the session ends): a report goes to
    // standard error, a question takes its default answer, and no box waits for a click.
    void setUnattended() { unattended_ = true; }
    void report(const Report& report) override;
    bool ask(const std::string& question, bool yesByDefault = false) override;

private:
    QPointer<QWidget> owner_;
    bool unattended_ = false;
};
