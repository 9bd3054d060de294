#pragma once

#include <string>

#include "phonebook/logic/phone_search.h"
#include "ui/program_dialog.h"

class Announcer;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

// "Поиск": a piece of a contact's name or e-mail address to find. Modeless
// and on top beside the phone book, which does the finding. The controls are
// null until built.
class TfmSearch : public ProgramDialog {
    Q_OBJECT
public:
    explicit TfmSearch(QWidget* owner);

    QLineEdit* edSearch = nullptr;
    QRadioButton* rbName = nullptr;
    QRadioButton* rbEmail = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    // Says, and a screen reader speaks, that a search found nothing.
    QLabel* lbResult = nullptr;

    // What the last search found, as the phone book tells it.
    void showFound(bool found);

signals:
    // The text, in Windows-1251, and the field to find it in.
    void findRequested(const std::string& text, SearchField field);

public slots:
    void FormShow() override;
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void buildControls() override;

private:
    Announcer* announcer_ = nullptr;
};
