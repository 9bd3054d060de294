#pragma once

#include <QString>
#include <memory>

#include "gates/phone_check.h"
#include "settings/logic/settings.h"
#include "ui/gate_dialog.h"

class CheckRow;
class KeptPassword;
class QLabel;
class QLineEdit;
class QToolButton;
struct Session;

// "Настройка телефона": where the gateway app on the user's phone answers
// and how to sign in to it. Once built, its controls hold the live values
// (the control pointers are null until then); only "Отмена" puts back those
// of the moment it was shown. "Проверить" tries them on a thread of its own.
class TfmPhone : public GateDialog {
    Q_OBJECT
public:
    // stored: the settings read at start-up.
    TfmPhone(Session& session, const Settings& stored, QWidget* owner);
    ~TfmPhone() override;

    // The live values that this dialog holds.
    void collect(Settings& settings) const override;
    void setCheckLimits(net::HttpLimits limits) { checkLimits_ = limits; }

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* edUrl = nullptr;
    QLineEdit* edUser = nullptr;
    QLineEdit* edPassword = nullptr;
    QLineEdit* edCaFile = nullptr;
    // Under the password box while the stored password cannot be opened.
    QLabel* lbPassNotice = nullptr;
    QToolButton* sbCheck = nullptr;
    // What the last check found.
    QLabel* lbCheck = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;

signals:
    // A check has ended and its account is shown.
    void checkFinished();

public slots:
    void FormShow() override;
    void SpeedButton1Click();
    void SpeedButton2Click();
    void sbCheckClick();

protected:
    void buildControls() override;

private:
    Session& session_;
    // What was read at start-up, until the controls are built.
    Settings held_;
    KeptPassword* keptPass_ = nullptr;
    struct Snapshot {
        QString url;
        QString user;
        QString password;
        QString caFile;
    } snapshot_;
    net::HttpLimits checkLimits_{std::chrono::seconds(15), std::chrono::seconds(30)};
    CheckRow* check_ = nullptr;
};
