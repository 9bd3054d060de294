#include "settings/options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <limits>

#include "common/file_io.h"
#include "gates/logic/gate_table.h"
#include "settings/logic/settings.h"
#include "settings/logic/settings_io.h"
#include "settings/proxy.h"
#include "settings/smtp.h"
#include "ui/button_icons.h"
#include "ui/controls.h"
#include "ui/look.h"
#include "ui/radio_group.h"
#include "ui/session.h"
#include "ui/win_text.h"

using controls::flatButton;
using controls::named;

TfmOptions::TfmOptions(Session& session, QWidget* owner)
    : ProgramDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint),
      session_(session),
      hostFile_(session.data.file("smtp.dat")) {
    setObjectName(QStringLiteral("fmOptions"));
    setWindowTitle(QStringLiteral("Настройки"));
    setFixedSize(346, 399);
    setFont(controls::dialogFont());
    look::paintWindow(this);

    QStringList gateCaptions;
    for (const auto& gate : gates::gateTable()) {
        gateCaptions << QString::fromUtf8(gate.optionsCaption);
    }
    rgGate = named(new RadioGroup(QStringLiteral("Отправлять SMS через "), gateCaptions, this),
                   "rgGate");
    rgGate->setGeometry(8, 24, 313, 97);
    look::whiteText(rgGate);
    for (int i = 0; i < static_cast<int>(gateCaptions.size()); ++i) {
        look::whiteText(rgGate->item(i));
    }

    Label5 = controls::whiteLabel(this, "Label5", QStringLiteral("SMTP"), QRect(32, 143, 30, 13));
    cbHost = named(new QComboBox(this), "cbHost");
    cbHost->setGeometry(107, 137, 174, 21);
    cbHost->setEditable(true);
    // Only "Ok" changes the list: no insertion on Enter, no completion.
    cbHost->setInsertPolicy(QComboBox::NoInsert);
    cbHost->setCompleter(nullptr);
    look::paintBox(cbHost, look::silver());
    keepCp1251(cbHost);
    cbHost->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    cbHost->setEditText(fromWin(defaults::kSmtpHost));

    Label4 =
        controls::whiteLabel(this, "Label4", QStringLiteral("Ваш E-Mail"), QRect(32, 176, 53, 13));
    edOt = controls::silverEdit(this, "edOt", QRect(107, 170, 171, 21));
    edOt->setText(fromWin(defaults::kEmail));

    cbNumeric = controls::whiteCheckBox(this, "cbNumeric", QStringLiteral("Нумеровать сообщения"),
                                        QRect(32, 216, 153, 17));
    cbTray = controls::whiteCheckBox(this, "cbTray", QStringLiteral("Сворачивать в Трей"),
                                     QRect(32, 240, 137, 17));
    cbAutomatic = controls::whiteCheckBox(
        this, "cbAutomatic", QStringLiteral("Автоматическая транслитерация перед отправкой"),
        QRect(32, 264, 289, 17));

    SpeedButton3 = flatButton(this, "SpeedButton3", QStringLiteral("настройка прокси"), QIcon(),
                              QRect(120, 304, 169, 33), Qt::white, QStringLiteral("Arial"));
    SpeedButton4 = flatButton(this, "SpeedButton4", QStringLiteral("вход на сервер"), QIcon(),
                              QRect(8, 304, 109, 33), Qt::white, QStringLiteral("Arial"));
    SpeedButton1 = flatButton(this, "SpeedButton1", QStringLiteral("Ok"), buttonIcons::ok(),
                              QRect(48, 352, 129, 30));
    SpeedButton2 = flatButton(this, "SpeedButton2", QStringLiteral("Отмена"), buttonIcons::cancel(),
                              QRect(176, 352, 113, 30));

    setTabOrder(rgGate->item(2), cbHost);
    setTabOrder(cbHost, edOt);
    setTabOrder(edOt, cbTray);
    setTabOrder(cbTray, cbNumeric);
    setTabOrder(cbNumeric, cbAutomatic);

    connect(SpeedButton1, &QToolButton::clicked, this, &TfmOptions::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TfmOptions::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TfmOptions::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TfmOptions::SpeedButton4Click);
    connect(cbTray, &QCheckBox::clicked, this, &TfmOptions::cbTrayClick);
    connect(rgGate, &RadioGroup::clicked, this, &TfmOptions::rgGateClick);

    FormCreate();
}

void TfmOptions::FormCreate() {
    {
        RegKey key = session_.settingsStore.open();
        if (auto part = settings_io::readOptions(key)) {
            edOt->setText(fromWin(part->Email));
            cbHost->setEditText(fromWin(part->SMTP));
            // The main window has set its tray mode from the same value.
            cbTray->setChecked(part->Tray);
            cbNumeric->setChecked(part->Numeric);
            cbAutomatic->setChecked(part->Automatic);
            if (part->Gate) {
                rgGate->setItemIndex(static_cast<int>(*part->Gate));
            }
        }
    }
    if (auto lines = hostFile_.readLines()) {
        setHosts(options_rules::hostsFromFile(std::move(*lines)));
    }
    cbNumeric->setEnabled(options_rules::numberingEnabled(rgGate->itemIndex()));
}

void TfmOptions::setGate(TGate gate) {
    rgGate->setItemIndex(static_cast<int>(gate));
    cbNumeric->setEnabled(options_rules::numberingEnabled(rgGate->itemIndex()));
}

void TfmOptions::setHosts(const std::vector<std::string>& hosts) {
    // Replacing the items must not change the host text.
    const QString text = cbHost->currentText();
    cbHost->clear();
    for (const auto& host : hosts) {
        cbHost->addItem(fromWin(host));
    }
    cbHost->setEditText(text);
}

bool TfmOptions::saveHostList(std::string* error) const {
    return hostFile_.writeLines(hostList(), error);
}

std::vector<std::string> TfmOptions::hostList() const {
    std::vector<std::string> hosts;
    hosts.reserve(static_cast<std::size_t>(cbHost->count()));
    for (int i = 0; i < cbHost->count(); ++i) {
        hosts.push_back(toWin(cbHost->itemText(i)));
    }
    return hosts;
}

void TfmOptions::collect(Settings& settings) const {
    settings.Email = toWin(edOt->text());
    settings.SMTP = toWin(cbHost->currentText());
    settings.Tray = cbTray->isChecked();
    settings.Numeric = cbNumeric->isChecked();
    settings.Automatic = cbAutomatic->isChecked();
    if (fmProxy_) {
        fmProxy_->collect(settings);
    }
    if (fmSmtp_) {
        fmSmtp_->collect(settings);
    }
}

void TfmOptions::FormShow() {
    OptionsSnapshot_.gateIndex = rgGate->itemIndex();
    OptionsSnapshot_.tray = cbTray->isChecked();
    OptionsSnapshot_.numbering = cbNumeric->isChecked();
    OptionsSnapshot_.ownAddress = toWin(edOt->text());
    OptionsSnapshot_.host = toWin(cbHost->currentText());
    OptionsSnapshot_.automatic = cbAutomatic->isChecked();
}

void TfmOptions::rgGateClick() {
    cbNumeric->setEnabled(options_rules::numberingEnabled(rgGate->itemIndex()));
}

void TfmOptions::applyGate(int itemIndex) {
    if (auto gate = options_rules::gateOf(itemIndex)) {
        emit gateChosen(*gate);
    }
}

void TfmOptions::cbTrayClick() {
    emit trayModeChanged(cbTray->isChecked());
}

void TfmOptions::SpeedButton3Click() {
    if (fmProxy_) {
        fmProxy_->exec();
    }
}

void TfmOptions::SpeedButton4Click() {
    if (fmSmtp_) {
        fmSmtp_->setServer(toWin(cbHost->currentText()), toWin(edOt->text()));
        fmSmtp_->exec();
    }
}

void TfmOptions::SpeedButton1Click() {
    applyGate(rgGate->itemIndex());
    const std::string host = toWin(cbHost->currentText());
    const std::vector<std::string> hosts = hostList();
    std::vector<std::string> updated = options_rules::hostsAfterOk(hosts, host);
    if (updated.size() != hosts.size()) {
        setHosts(updated);
    }
    accept();
}

void TfmOptions::SpeedButton2Click() {
    const options_rules::OptionsSnapshot& s = OptionsSnapshot_;
    rgGate->setItemIndex(s.gateIndex);
    applyGate(s.gateIndex);
    cbNumeric->setEnabled(options_rules::numberingEnabled(s.gateIndex));
    cbTray->setChecked(s.tray);
    emit trayModeChanged(s.tray);
    cbAutomatic->setChecked(s.automatic);
    cbNumeric->setChecked(s.numbering);
    edOt->setText(fromWin(s.ownAddress));
    cbHost->setEditText(fromWin(s.host));
    reject();
}
