#pragma once

#include <QDialog>

class QAbstractButton;

// A dialog of the program: FormShow runs at every showing. Enter presses its
// "Ok" and Escape its "Отмена", as set with setKeyButtons; without them no key
// closes it, so only a dialog's own buttons put values back.
//
// Its controls are built when it is first shown, or first asked for with
// ensureControls(): most runs open few of the dialogs, and building them all
// at start-up cost nearly as much as the main window's own controls. Until
// then a dialog answers from the values it loaded.
class ProgramDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    // Builds the controls now, if they are not built yet.
    void ensureControls();
    bool controlsBuilt() const { return controlsBuilt_; }

    void setVisible(bool visible) override;

public slots:
    virtual void FormShow() {}

protected:
    // Creates the controls and shows in them the values held until now.
    virtual void buildControls() = 0;
    // The buttons that Enter and Escape press while enabled; either may be
    // null. A focused button takes Enter itself.
    void setKeyButtons(QAbstractButton* ok, QAbstractButton* cancel);

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool controlsBuilt_ = false;
    bool captionsFitted_ = false;
    QAbstractButton* okButton_ = nullptr;
    QAbstractButton* cancelButton_ = nullptr;
};
