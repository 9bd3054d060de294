#pragma once

#include <string>
#include <string_view>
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
class GateDialog;
class RadioGroup;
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
    // The dialog of the gate row of that name, which its row's button opens.
    void setGateDialog(std::string_view gate, GateDialog* dialog);

    // The live values that this dialog, the proxy, the SMTP and the gates' dialogs hold.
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
    QLabel* lbRecipientPause = nullptr;
    QComboBox* cbRecipientPause = nullptr;
    QLabel* lbLanguage = nullptr;
    QComboBox* cbLanguage = nullptr;
    QLabel* lbLanguageNote = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    // The button of the gate row of that name that has a dialog; null for
    // none, or before the controls are built.
    QToolButton* gateButton(std::string_view gate) const;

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
    // Each gate row with a dialog, in the table's order, its dialog (null
    // until handed) and its button (null until built).
    struct GateDialogButton {
        const gates::GateRow* row;
        GateDialog* dialog = nullptr;
        QToolButton* button = nullptr;
    };
    std::vector<GateDialogButton> gateDialogs_;
    options_rules::OptionsValues held_;
    // The host box's items, sorted.
    std::vector<std::string> hosts_;
    options_rules::OptionsValues snapshot_;
};
