#include "ui/message_box_reporter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

void MessageBoxReporter::report(const Report& report) {
    if (report.beep) {
        QApplication::beep();
    }
    QMessageBox::Icon icon = report.icon == Icon::Error     ? QMessageBox::Critical
                             : report.icon == Icon::Warning ? QMessageBox::Warning
                                                            : QMessageBox::Information;
    QMessageBox box(icon, QString::fromStdString(report.title), QString::fromStdString(report.text),
                    QMessageBox::Ok, owner_);
    // A screen reader names the box by what it says, not by its title.
    box.setAccessibleName(box.text());
    box.exec();
}

bool MessageBoxReporter::ask(const std::string& question) {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(kQuestionTitle),
                    QString::fromStdString(question), QMessageBox::Yes | QMessageBox::No, owner_);
    // Qt's own words would be English here: no translation of it is loaded.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
