#include "ui/program_dialog.h"

#include <QKeyEvent>
#include <QShowEvent>

#include "ui/look.h"

void ProgramDialog::ensureControls() {
    if (!controlsBuilt_) {
        // Set first: a control built below may ask for the others.
        controlsBuilt_ = true;
        buildControls();
    }
}

void ProgramDialog::setVisible(bool visible) {
    if (visible) {
        ensureControls();
    }
    QDialog::setVisible(visible);
}

void ProgramDialog::showEvent(QShowEvent* event) {
    // Not when the window system merely shows it again after a minimise.
    if (!event->spontaneous()) {
        // Before the first picture, not at start-up: measuring every caption of
        // a window that the run may never open costs more than building it.
        if (!captionsFitted_) {
            look::fitCaptions(this);
            captionsFitted_ = true;
        }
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
