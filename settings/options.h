#pragma once

#include <string>
#include <vector>

#include "common/loaded_file.h"
#include "settings/logic/options_rules.h"
#include "ui/program_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class RadioGroup;
class TfmProxy;
class TfmSmtp;
struct Session;
struct Settings;

// "Настройки": the gate, the SMTP host, the own address and the switches.
// Its controls hold the live values; only the gate waits for "Ok". The gate
// and the tray switch reach the main window by signals.
class TfmOptions : public ProgramDialog {
    Q_OBJECT
public:
    TfmOptions(Session& session, QWidget* owner);

    // The gate in use, as the main window holds it.
    void setGate(TGate gate);
    // The proxy dialog that "настройка прокси" opens.
    void setProxy(TfmProxy* proxy) { fmProxy_ = proxy; }
    // The SMTP dialog that "вход на сервер" opens.
    void setSmtp(TfmSmtp* smtp) { fmSmtp_ = smtp; }

    // The live values that this dialog, the proxy and the SMTP dialog hold.
    void collect(Settings& settings) const;
    // The SMTP host list, sorted.
    std::vector<std::string> hostList() const;
    // Writes it back to the file it came from; one that could not be read is left alone.
    bool saveHostList(std::string* error) const;
    // The values of the moment the dialog was last shown.
    const options_rules::OptionsSnapshot& snapshot() const { return OptionsSnapshot_; }

    RadioGroup* rgGate;
    QLabel* Label5;
    QComboBox* cbHost;
    QLabel* Label4;
    QLineEdit* edOt;
    QCheckBox* cbNumeric;
    QCheckBox* cbTray;
    QCheckBox* cbAutomatic;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;

signals:
    void gateChosen(TGate gate);
    void trayModeChanged(bool on);

public slots:
    void FormShow() override;
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void cbTrayClick();
    void rgGateClick();

private:
    void FormCreate();
    void setHosts(const std::vector<std::string>& hosts);
    void applyGate(int itemIndex);

    Session& session_;
    LoadedFile hostFile_;
    TfmProxy* fmProxy_ = nullptr;
    TfmSmtp* fmSmtp_ = nullptr;
    options_rules::OptionsSnapshot OptionsSnapshot_;
};
