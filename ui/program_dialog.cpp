#include "ui/program_dialog.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QShowEvent>

#include "ui/flat_button.h"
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

void ProgramDialog::setKeyButtons(QAbstractButton* ok, QAbstractButton* cancel) {
    if (auto* flat = qobject_cast<FlatButton*>(ok)) {
        flat->setDefaultButton(true);
    }
    okButton_ = ok;
    cancelButton_ = cancel;
}

void ProgramDialog::keyPressEvent(QKeyEvent* event) {
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                       (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (event->key() == Qt::Key_Escape || (enter && okButton_)) {
        // Escape never closes a dialog by itself: only its "Отмена" restores what it showed.
        QAbstractButton* pressed = enter ? okButton_ : cancelButton_;
        event->accept();
        if (pressed && pressed->isEnabled() && pressed->isVisible()) {
            pressed->click();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}
