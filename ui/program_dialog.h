#pragma once

#include <QDialog>

// A dialog of the program: FormShow runs at every showing, and there is no
// cancel key, so only a dialog's own "Отмена" puts values back.
class ProgramDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

public slots:
    virtual void FormShow() {}

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool captionsFitted_ = false;
};
