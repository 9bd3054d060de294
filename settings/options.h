#pragma once

#include <string>
#include <vector>

#include "common/loaded_file.h"
#include "gates/logic/gate_table.h"
#include "settings/logic/options_rules.h"
#include "ui/program_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class RadioGroup;
class TfmPhone;
class TfmProxy;
class TfmSmtp;
struct Session;
struct Settings;

// "Настройки": the gate, the SMTP host, the own address, the switches and
// the language of the next start.
// Once built, its controls hold the live values (the control pointers are
// null until then); only the gate waits for "Ok". The gate and the tray
// switch reach the main window by signals.
class TfmOptions : public ProgramDialog {
    Q_OBJECT
public:
    // stored: the settings read at start-up.
    TfmOptions(Session& session, const Settings& stored, QWidget* owner);

    // The gate in use, as the main window holds it.
    void setGate(TGate gate);
    // The proxy dialog that "настройка прокси" opens.
    void setProxy(TfmProxy* proxy) { fmProxy_ = proxy; }
    // The SMTP dialog that "вход на сервер" opens.
    void setSmtp(TfmSmtp* smtp) { fmSmtp_ = smtp; }
    // The phone dialog that "настройка телефона" opens.
    void setPhone(TfmPhone* phone) { fmPhone_ = phone; }

    // The live values that this dialog, the proxy, the SMTP and the phone dialog hold.
    void collect(Settings& settings) const;
    // Writes the SMTP host list back to the file it came from; one that could not be
    // read is left alone.
    bool saveHostList(std::string* error) const;

    RadioGroup* rgGate = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* cbHost = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* edOt = nullptr;
    QCheckBox* cbNumeric = nullptr;
    QCheckBox* cbTray = nullptr;
    QCheckBox* cbAutomatic = nullptr;
    QCheckBox* cbJournal = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* cbJournalDays = nullptr;
    QLabel* lbLanguage = nullptr;
    QComboBox* cbLanguage = nullptr;
    QLabel* lbLanguageNote = nullptr;
    QCheckBox* cbContrast = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* sbPhone = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;

signals:
    void gateChosen(TGate gate);
    void trayModeChanged(bool on);
    // The high-contrast look switched on or off, or back as it was.
    void contrastChanged(bool on);

public slots:
    void FormShow() override;
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void sbPhoneClick();
    void cbTrayClick();
    void rgGateClick();

protected:
    void buildControls() override;

private:
    void buildLanguageRow();
    // The live values: the controls' once built, the held ones until then.
    options_rules::OptionsValues values() const;
    void showValues(const options_rules::OptionsValues& values);
    void fillHostBox();
    QString journalDaysCaption(std::uint32_t days) const;
    void fillJournalDays(std::uint32_t days);
    void applyGate(int itemIndex);
    bool numberingEnabled(int itemIndex) const;
    // The row of a gate box item; null for none.
    const gates::GateRow* rowOfItem(int itemIndex) const;

    Session& session_;
    LoadedFile hostFile_;
    TfmProxy* fmProxy_ = nullptr;
    TfmSmtp* fmSmtp_ = nullptr;
    TfmPhone* fmPhone_ = nullptr;
    options_rules::OptionsValues held_;
    // The host box's items, sorted.
    std::vector<std::string> hosts_;
    options_rules::OptionsValues snapshot_;
};
