#pragma once

#include "ui/program_dialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The entry dialog: a contact's name, phone number and e-mail address, and
// the groups it is in, checked in a list, where "новая группа" adds the name
// typed below it. OK needs a name; the phone book window moves the texts and
// the groups to and from its store. The controls are null until built.
class TfmAdd : public ProgramDialog {
    Q_OBJECT
public:
    explicit TfmAdd(QWidget* owner);

    // Empties the three boxes, which disables OK again, and unchecks every group.
    void clear();
    // The list: every group given, and those checked; a checked name that is
    // not among them (a new group of a cancelled Add) is listed too.
    void setGroups(const QStringList& names, const QStringList& checked);
    QStringList groupNames() const;
    QStringList checkedGroups() const;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* edName = nullptr;
    QLineEdit* edTel = nullptr;
    QLineEdit* edEmail = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QListWidget* lbGroups = nullptr;
    QLineEdit* edNewGroup = nullptr;
    QPushButton* sbNewGroup = nullptr;

public slots:
    void FormShow() override;
    void edNameChange();
    void sbNewGroupClick();

protected:
    void buildControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addGroupItem(const QString& name, bool checked);
};
