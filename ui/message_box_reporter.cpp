#include "ui/message_box_reporter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

#include "translations/translations.h"

void MessageBoxReporter::report(const Report& report) {
    if (unattended_) {
        std::fprintf(stderr, "parlino: %s\n",
                     translations::message(report.text).toUtf8().constData());
        return;
    }
    if (report.beep) {
        QApplication::beep();
    }
    QMessageBox::Icon icon = report.icon == Icon::Error     ? QMessageBox::Critical
                             : report.icon == Icon::Warning ? QMessageBox::Warning
                                                            : QMessageBox::Information;
    QMessageBox box(icon, translations::message(report.title), translations::message(report.text),
                    QMessageBox::Ok, owner_);
    // A report may quote a server or a file: never markup.
    box.setTextFormat(Qt::PlainText);
    // A screen reader names the box by what it says, not by its title.
    box.setAccessibleName(box.text());
    box.exec();
}

bool MessageBoxReporter::ask(const std::string& question, bool yesByDefault) {
    if (unattended_) {
        return yesByDefault;
    }
    QMessageBox box(QMessageBox::Question, translations::message(kQuestionTitle),
                    translations::message(question), QMessageBox::Yes | QMessageBox::No, owner_);
    box.setTextFormat(Qt::PlainText);
    // The program's own words: Qt's translation of its buttons may not be installed.
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("MessageBoxReporter", "Да"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("MessageBoxReporter", "Нет"));
    box.setDefaultButton(yesByDefault ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
