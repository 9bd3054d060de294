#pragma once

#include <QString>
#include <memory>

#include "gates/logic/provider_catalogue.h"
#include "settings/logic/settings.h"
#include "ui/gate_dialog.h"

class KeptPassword;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
struct Session;

// "Настройка провайдера": the SMS provider chosen from the descriptions
// read at start-up, then the values its description asks for, each under
// the provider's own caption; the others hidden. Once built, its controls
// hold the live values; only "Отмена" puts back those of the moment it was
// shown.
class TfmProvider : public GateDialog {
    Q_OBJECT
public:
    // stored: the settings read at start-up.
    TfmProvider(const Settings& stored, QWidget* owner);
    ~TfmProvider() override;

    void collect(Settings& settings) const override;

    QLabel* Label1 = nullptr;
    QComboBox* cbProvider = nullptr;
    QLabel* lbServer = nullptr;
    QLineEdit* edServer = nullptr;
    QLabel* lbAccount = nullptr;
    QLineEdit* edAccount = nullptr;
    QLabel* lbToken = nullptr;
    QLineEdit* edToken = nullptr;
    // Under the token box while the stored one cannot be opened.
    QLabel* lbTokenNotice = nullptr;
    QLabel* lbSender = nullptr;
    QLineEdit* edSender = nullptr;
    QLabel* lbCaFile = nullptr;
    QLineEdit* edCaFile = nullptr;
    // Shown while the password would go to the server unencrypted.
    QLabel* lbPlainHttp = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;

public slots:
    void FormShow() override;
    void SpeedButton1Click();
    void SpeedButton2Click();

protected:
    void buildControls() override;

private:
    void showFields();
    const gates::ProviderDescription* chosen() const;

    std::shared_ptr<const gates::ProviderCatalogue> catalogue_;
    // What was read at start-up, until the controls are built.
    Settings held_;
    KeptPassword* keptToken_ = nullptr;
    struct Snapshot {
        int provider = -1;
        QString server, account, token, sender, caFile;
    } snapshot_;
};
