#pragma once

#include "ui/program_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The entry dialog: a contact's name, phone number and e-mail address. OK
// needs a name; the phone book window moves the texts to and from its store.
class TfmAdd : public ProgramDialog {
    Q_OBJECT
public:
    explicit TfmAdd(QWidget* owner);

    // Empties the three boxes, which disables OK again.
    void clear();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* edName;
    QLineEdit* edTel;
    QLineEdit* edEmail;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

public slots:
    void FormShow() override;
    void edNameChange();
};
