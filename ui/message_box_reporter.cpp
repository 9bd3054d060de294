#include "ui/message_box_reporter.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/translations.h"

void MessageBoxReporter::report(const Report& report) {
    if (report.beep) {
        QApplication::beep();
    }
    QMessageBox::Icon icon = report.icon == Icon::Error     ? QMessageBox::Critical
                             : report.icon == Icon::Warning ? QMessageBox::Warning
                                                            : QMessageBox::Information;
    QMessageBox box(icon, translations::message(report.title), translations::message(report.text),
                    QMessageBox::Ok, owner_);
    // A screen reader names the box by what it says, not by its title.
    box.setAccessibleName(box.text());
    box.exec();
}
