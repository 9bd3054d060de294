#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/loaded_file.h"
#include "gates/logic/gate_table.h"
#include "settings/gate_dialogs.h"
#include "settings/logic/options_rules.h"
#include "ui/program_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class GateDialog;
class RadioGroup;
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
    // The dialog that gate rows name so (GateRow::dialog), which its button opens.
    void setGateDialog(std::string_view name, GateDialog* dialog);

    // The live values that this dialog and the gates' dialogs hold.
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
    QLabel* lbNoNameText = nullptr;
    QLineEdit* edNoNameText = nullptr;
    QLabel* lbLanguage = nullptr;
    QComboBox* cbLanguage = nullptr;
    QLabel* lbLanguageNote = nullptr;
    QCheckBox* cbContrast = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    // The proxy's and the SMTP's dialog buttons, found among the gates' by
    // the names their forms give them; null where no row names that dialog.
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    // The button of the dialog that the gate row of that name uses; null for
    // none, or before the controls are built.
    QToolButton* gateButton(std::string_view gate) const;

signals:
    void gateChosen(TGate gate);
    void trayModeChanged(bool on);
    // The high-contrast look switched on or off, or back as it was.
    void contrastChanged(bool on);

public slots:
    void FormShow() override;
    void SpeedButton1Click();
    void SpeedButton2Click();
    void cbTrayClick();
    void rgGateClick();

protected:
    void buildControls() override;

private:
    void buildLanguageRow();
    // The live values: the controls' once built, the held ones until then.
    options_rules::OptionsValues values() const;
    // Those of its own values that the settings hold.
    void collectOwn(Settings& settings) const;
    void openGateDialog(std::size_t index);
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
    // Each dialog that gate rows name, in the table's order: where its
    // button stands, the dialog (null until handed) and the button (null
    // until built).
    struct GateDialogButton {
        NamedDialog named;
        int row = 0;
        int left = 0;
        GateDialog* dialog = nullptr;
        QToolButton* button = nullptr;
    };
    static std::vector<GateDialogButton> placeGateButtons(const Session& session);
    // Below the rows of those buttons that the dialog always has room for.
    int extraDialogHeight() const;
    std::vector<GateDialogButton> gateDialogs_;
    options_rules::OptionsValues held_;
    // The host box's items, sorted.
    std::vector<std::string> hosts_;
    options_rules::OptionsValues snapshot_;
};
