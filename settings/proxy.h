#pragma once

#include <QString>

#include "settings/logic/settings.h"
#include "ui/gate_dialog.h"

class KeptPassword;
class QLabel;
class QLineEdit;
class QToolButton;

// "Настройка прокси": the HTTP proxy of the web gates. Once built, its boxes
// hold the live values (the control pointers are null until then); only
// "Отмена" puts back those of the moment it was shown.
class TfmProxy : public GateDialog {
    Q_OBJECT
public:
    // stored: the settings read at start-up.
    TfmProxy(const Settings& stored, QWidget* owner);

    // The live values that this dialog holds.
    void collect(Settings& settings) const override;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* edProxy = nullptr;
    QLineEdit* edPort = nullptr;
    QLineEdit* edUser = nullptr;
    QLineEdit* edPassword = nullptr;
    // Beside the password box while the stored password cannot be opened.
    QLabel* lbPassNotice = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;

public slots:
    void FormShow() override;
    void SpeedButton1Click();
    void SpeedButton2Click();

protected:
    void buildControls() override;

private:
    // What was read at start-up, until the boxes are built.
    Settings held_;
    struct Snapshot {
        QString proxy;
        QString port;
        QString user;
        QString password;
    } snapshot_;
    KeptPassword* keptPass_ = nullptr;
};
