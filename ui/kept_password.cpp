/*
 * Holds the sealed password and drops it, notice included, when the dialog finishes after the user
 * has edited the box.
 */
#include "ui/kept_password.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

KeptPassword::KeptPassword(QDialog* dialog, QLineEdit* box, QLabel* notice)
    : QObject(dialog), notice_(notice) {
    notice_->hide();
    // textEdited comes only from the user's typing; a setText by the program does not count.
    connect(box, &QLineEdit::textEdited, this, [this] { edited_ = true; });
    // Comes on a cancel too, so forgetEdits has to run before it there.
    connect(dialog, &QDialog::finished, this, &KeptPassword::confirm);
}

void KeptPassword::setBlob(std::optional<std::string> blob) {
    blob_ = std::move(blob);
    notice_->setVisible(blob_.has_value());
}

void KeptPassword::confirm() {
    if (edited_) {
        edited_ = false;
        setBlob(std::nullopt);
    }
}
