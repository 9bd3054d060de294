#pragma once

#include <QDialog>

// A dialog of the program: FormShow runs at every showing, and there is no
// cancel key, so only a dialog's own "Отмена" puts values back.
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

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool controlsBuilt_ = false;
    bool captionsFitted_ = false;
};
