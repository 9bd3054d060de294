#pragma once

#include <QString>
#include <filesystem>
#include <memory>

#include "gates/modem_check.h"
#include "settings/logic/settings.h"
#include "ui/gate_dialog.h"

class CheckRow;
class KeptPassword;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
struct Session;

// "Настройка модема": the serial port of a GSM modem (or a phone on a
// cable), its speed, the SIM's PIN and the SMS centre. Once built, its
// controls hold the live values; only "Отмена" puts back those of the
// moment it was shown. "Проверить" asks the modem on a thread of its own.
class TfmModem : public GateDialog {
    Q_OBJECT
public:
    // stored: the settings read at start-up.
    TfmModem(Session& session, const Settings& stored, QWidget* owner);
    ~TfmModem() override;

    void collect(Settings& settings) const override;
    // Where the mark of a PIN the SIM refused lies (tests give their own).
    void setPinMarkPath(std::filesystem::path path) { pinMark_ = std::move(path); }

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* cbPort = nullptr;
    // Under the port while ModemManager holds the one chosen.
    QLabel* lbPortNotice = nullptr;
    QComboBox* cbSpeed = nullptr;
    QLineEdit* edPin = nullptr;
    QLabel* lbPassNotice = nullptr;
    QLineEdit* edCentre = nullptr;
    QComboBox* cbValidity = nullptr;
    QCheckBox* cbReports = nullptr;
    QToolButton* sbCheck = nullptr;
    QLabel* lbCheck = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;

signals:
    void checkFinished();

public slots:
    void FormShow() override;
    void SpeedButton1Click();
    void SpeedButton2Click();
    void sbCheckClick();

protected:
    void buildControls() override;

private:
    void fillPorts();
    void showPortNotice();

    Settings held_;
    KeptPassword* keptPin_ = nullptr;
    struct Snapshot {
        QString port;
        QString speed;
        QString pin;
        QString centre;
        bool reports = true;
        int validity = 0;
    } snapshot_;
    CheckRow* check_ = nullptr;
    std::filesystem::path pinMark_;
};
