#pragma once

#include "ui/program_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The entry dialog: a contact's name, phone number and e-mail address. OK
// needs a name; the phone book window moves the texts to and from its store.
// The controls are null until built.
class TfmAdd : public ProgramDialog {
    Q_OBJECT
public:
    explicit TfmAdd(QWidget* owner);

    // Empties the three boxes, which disables OK again.
    void clear();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* edName = nullptr;
    QLineEdit* edTel = nullptr;
    QLineEdit* edEmail = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

public slots:
    void FormShow() override;
    void edNameChange();

protected:
    void buildControls() override;
};
