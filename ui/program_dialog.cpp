#include "ui/program_dialog.h"

#include <QKeyEvent>
#include <QShowEvent>

void ProgramDialog::showEvent(QShowEvent* event) {
    // Not when the window system merely shows it again after a minimise.
    if (!event->spontaneous()) {
        FormShow();
    }
    QDialog::showEvent(event);
}

void ProgramDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
