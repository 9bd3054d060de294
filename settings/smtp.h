#pragma once

#include <QString>
#include <memory>
#include <string>

#include "gates/smtp_check.h"
#include "settings/logic/settings.h"
#include "ui/gate_dialog.h"

class CheckRow;
class KeptPassword;
class QLabel;
class QLineEdit;
class QToolButton;
class RadioGroup;
struct Session;

// "Настройка SMTP": encryption and sign-in of the e-mail gate's server. Once
// built, its controls hold the live values (the control pointers are null
// until then); only "Отмена" puts back those of the moment it was shown.
// "Проверить" tries them on a thread of its own.
class TfmSmtp : public GateDialog {
    Q_OBJECT
public:
    // stored: the settings read at start-up.
    TfmSmtp(Session& session, const Settings& stored, QWidget* owner);
    ~TfmSmtp() override;

    // The live values that this dialog holds.
    void collect(Settings& settings) const override;
    // The server host (or host:port) that "Проверить" and "Ok" go by, as the
    // opener holds it now (Windows-1251).
    void setServer(std::string host);
    // Takes the server from the opener's host box.
    void opening(const Settings& live) override;
    void setCheckTimeouts(net::SmtpTimeouts timeouts) { checkTimeouts_ = timeouts; }

    RadioGroup* rgSecurity = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* edPort = nullptr;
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
    void showDefaultPort();

    Session& session_;
    // What was read at start-up, until the controls are built.
    Settings held_;
    KeptPassword* keptPass_ = nullptr;
    struct Snapshot {
        int security = 0;
        QString port;
        QString user;
        QString password;
        QString caFile;
    } snapshot_;
    std::string host_;
    net::SmtpTimeouts checkTimeouts_{std::chrono::seconds(15), std::chrono::seconds(30)};
    CheckRow* check_ = nullptr;
};
