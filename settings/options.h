#pragma once

#include <string>
#include <vector>
#include "app/program_dialog.h"

#include "settings/logic/options_rules.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class RadioGroup;
struct Session;
struct Settings;

// "Настройки": the gate, the SMTP host, the own address and the switches.
// Its controls hold the live values; only the gate waits for "Ok".
class TfmOptions : public ProgramDialog {
    Q_OBJECT
public:
    TfmOptions(Session& session, QWidget* owner);

    // The live values that this dialog holds.
    void collect(Settings& settings) const;
    // The SMTP host list, sorted.
    std::vector<std::string> hostList() const;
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
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;

public slots:
    void FormShow() override;
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void cbTrayClick();
    void rgGateClick();

private:
    void FormCreate();
    void setHosts(const std::vector<std::string>& hosts);
    void applyTray(bool on);
    void applyGate(int itemIndex);

    Session& session_;
    options_rules::OptionsSnapshot OptionsSnapshot_;
};
