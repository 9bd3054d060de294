#pragma once

#include <QString>

#include "ui/program_dialog.h"

class KeptPassword;
class QLabel;
class QLineEdit;
class QToolButton;
struct Session;
struct Settings;

// "Настройка прокси": the HTTP proxy of the web gates. Its boxes hold the
// live values; only "Отмена" puts back those of the moment it was shown.
class TfmProxy : public ProgramDialog {
    Q_OBJECT
public:
    TfmProxy(Session& session, QWidget* owner);

    // The live values that this dialog holds.
    void collect(Settings& settings) const;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* edProxy;
    QLineEdit* edPort;
    QLineEdit* edUser;
    QLineEdit* edPassword;
    // Beside the password box while the stored password cannot be opened.
    QLabel* lbPassNotice;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;

public slots:
    void FormShow() override;
    void SpeedButton1Click();
    void SpeedButton2Click();

private:
    void FormCreate();

    Session& session_;
    struct Snapshot {
        QString proxy;
        QString port;
        QString user;
        QString password;
    } snapshot_;
    KeptPassword* keptPass_;
};
