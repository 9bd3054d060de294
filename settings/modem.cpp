/*
 * Builds the modem settings window and carries its values between the stored settings and the
 * controls. Until the controls exist the values wait in held_; buildControls() copies them into
 * the boxes and empties held_, and collect() then reads the boxes. FormShow() takes a snapshot of
 * the boxes, which the cancel button writes back and the Ok button compares the PIN with. The
 * check button collects what is on screen, so a port or PIN can be tried before it is accepted.
 */
#include "settings/modem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "gates/logic/modem_pin_mark.h"
#include "gates/logic/modem_session.h"
#include "gates/logic/modem_settings.h"
#include "net/connections.h"
#include "net/logic/serial_advice.h"
#include "net/serial_ports.h"
#include "settings/check_row.h"
#include "settings/field_row.h"
#include "translations/translations.h"
#include "ui/controls.h"
#include "ui/kept_password.h"
#include "ui/look.h"
#include "ui/win_text.h"

namespace {

namespace own = gates::modem_settings;

constexpr int kBoxLeft = 144;
// Suggestions rather than limits: the speed box is editable, and collect() takes any other
// positive number typed there.
constexpr const char* kSpeeds[] = {"9600",   "19200",  "38400",  "57600",
                                   "115200", "230400", "460800", "921600"};

void setText(Settings& settings, const OwnSetting& setting, const QString& text) {
    setOwnText(settings, setting, toWin(text));
}

// An entry already present keeps its other fields, since try_emplace does not replace it; a new
// one starts from what missingValue() gives for the setting.
void setNumber(Settings& settings, const OwnSetting& setting, std::uint32_t number) {
    settings.own.try_emplace(setting.name, missingValue(setting)).first->second.number = number;
}

// An editable box that leaves the typed text alone: Enter does not add it to the list, and without
// a completer typing "96" is not extended to "9600".
QComboBox* comboBox(QWidget* parent, const char* name, int width, int top) {
    auto* box = controls::named(new QComboBox(parent), name);
    box->setGeometry(kBoxLeft, top, width, 21);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    look::paintBox(box, look::silver());
    return box;
}

}  // namespace

// Makes no controls, it only takes over the values listed in own::kAll, so collect() can answer
// for a window that was never opened.
TfmModem::TfmModem(Session&, const Settings& stored, QWidget* owner)
    : GateDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint),
      pinMark_(gates::modem::pinMarkPath()) {
    copyOwnValues(own::kAll, stored, held_);
    setObjectName(QStringLiteral("fmModem"));
    setWindowTitle(tr("Настройка модема"));
    setFixedSize(361, 417);
    setFont(controls::dialogFont());
    look::paintWindow(this);
}

TfmModem::~TfmModem() = default;

void TfmModem::buildControls() {
    Label1 = fieldRow::label(this, "Label1", tr("Порт"), 16);
    cbPort = comboBox(this, "cbPort", 201, 16);
    cbPort->setToolTip(tr("Последовательный порт модема; можно вписать путь к устройству"));
    lbPortNotice = controls::whiteLabel(this, "lbPortNotice", QString(), QRect(16, 40, 329, 56));
    lbPortNotice->setWordWrap(true);
    // The advice is made from the port's path, vendor and product, so it is shown as plain text
    // and nothing in it is read as markup.
    lbPortNotice->setTextFormat(Qt::PlainText);
    Label2 = fieldRow::label(this, "Label2", tr("Скорость"), 100);
    cbSpeed = comboBox(this, "cbSpeed", 89, 100);
    for (const char* speed : kSpeeds) {
        cbSpeed->addItem(QString::fromLatin1(speed));
    }
    Label3 = fieldRow::label(this, "Label3", tr("PIN-код SIM-карты"), 132);
    std::tie(edPin, lbPassNotice, keptPin_) = fieldRow::passwordRow(this, 132);
    edPin->setObjectName(QStringLiteral("edPin"));
    edPin->setToolTip(tr("Нужен, только если SIM-карта просит PIN-код"));
    Label4 = fieldRow::label(this, "Label4", tr("Номер SMS-центра"), 172);
    edCentre = fieldRow::box(this, "edCentre", fieldRow::kWideBox, 172);
    edCentre->setToolTip(tr("Можно не указывать: тогда берётся номер, записанный на SIM-карте"));
    Label5 = fieldRow::label(this, "Label5", tr("Хранить SMS в центре"), 204);
    cbValidity = controls::named(new QComboBox(this), "cbValidity");
    cbValidity->setGeometry(kBoxLeft, 204, fieldRow::kWideBox, 21);
    look::paintBox(cbValidity, look::silver());
    // The item's position is the number stored for kValidity, so the order of this table is part
    // of the stored format: reordering it would change what an already stored number means.
    for (const auto& validity : own::kValidities) {
        cbValidity->addItem(translations::message(validity.words));
    }
    cbValidity->setToolTip(
        tr("Сколько SMS-центр пытается доставить сообщение получателю, который недоступен"));
    cbReports = controls::whiteCheckBox(this, "cbReports", tr("Запрашивать отчёты о доставке"),
                                        QRect(16, 236, 289, 17));

    check_ = new CheckRow(this, 264, 80);
    sbCheck = check_->button;
    lbCheck = check_->result;
    connect(check_, &CheckRow::finished, this, &TfmModem::checkFinished);

    SpeedButton1 = controls::flatButton(this, "SpeedButton1", QStringLiteral("Ok"), QIcon(),
                                        QRect(64, 376, 113, 30));
    SpeedButton2 =
        controls::flatButton(this, "SpeedButton2", tr("Отмена"), QIcon(), QRect(184, 376, 113, 30));

    controls::tieLabel(Label1, cbPort);
    controls::tieLabel(Label2, cbSpeed);
    controls::tieLabel(Label3, edPin);
    controls::tieLabel(Label4, edCentre);
    controls::tieLabel(Label5, cbValidity);
    setTabOrder(cbPort, cbSpeed);
    setTabOrder(cbSpeed, edPin);
    setTabOrder(edPin, edCentre);
    setTabOrder(edCentre, cbValidity);
    setTabOrder(cbValidity, cbReports);
    setTabOrder(cbReports, sbCheck);
    setTabOrder(sbCheck, SpeedButton1);
    setTabOrder(SpeedButton1, SpeedButton2);
    setKeyButtons(SpeedButton1, SpeedButton2);

    connect(SpeedButton1, &QToolButton::clicked, this, &TfmModem::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TfmModem::SpeedButton2Click);
    connect(sbCheck, &QToolButton::clicked, this, &TfmModem::sbCheckClick);
    connect(cbPort, &QComboBox::currentTextChanged, this, &TfmModem::showPortNotice);

    fillPorts();
    // Set as edit text, not chosen from the list, so a stored port that is not present now is
    // still shown and still collected.
    cbPort->setEditText(fromWin(ownText(held_, own::kPort)));
    cbSpeed->setEditText(QString::number(ownValue(held_, own::kSpeed).number));
    edPin->setText(fromWin(ownText(held_, own::kPin)));
    // The kept blob goes in beside the text. When the stored PIN could not be unprotected the box
    // is empty, and the blob is what collect() passes on.
    keptPin_->setBlob(ownValue(held_, own::kPin).kept);
    edCentre->setText(fromWin(ownText(held_, own::kCentre)));
    cbReports->setChecked(ownValue(held_, own::kReports).number != 0);
    cbValidity->setCurrentIndex(static_cast<int>(ownValue(held_, own::kValidity).number));
    // The boxes hold the values from here on; a copy left in held_ would go stale with the first
    // edit.
    held_ = {};
    // Called directly because currentTextChanged is not emitted when the text stays the same, as
    // with an empty stored port.
    showPortNotice();
}

// Rebuilds the list from the ports present now. Both clear() and the first added item change the
// edit text, so the text is saved before and put back after, even when its port is no longer
// listed.
void TfmModem::fillPorts() {
    const QString typed = cbPort->currentText();
    cbPort->clear();
    for (const auto& port : net::serialPorts()) {
        cbPort->addItem(QString::fromStdString(port.path));
        const int at = cbPort->count() - 1;
        cbPort->setItemData(at, QString::fromStdString(port.description), Qt::ToolTipRole);
        // The advice is stored with the item for showPortNotice(). A port without it has no
        // UserRole data, which reads as an empty string and so empties the notice.
        if (port.heldByModemManager) {
            cbPort->setItemData(at,
                                QString::fromStdString(
                                    translations::message(net::modemManagerAdvice(
                                                              port.path, port.vendor, port.product))
                                        .toStdString()),
                                Qt::UserRole);
        }
    }
    cbPort->setEditText(typed);
}

void TfmModem::showPortNotice() {
    const int at = cbPort->findText(cbPort->currentText());
    lbPortNotice->setText(at < 0 ? QString() : cbPort->itemData(at, Qt::UserRole).toString());
}

// Safe to call at either stage of the window's life: held_ is passed on as it is before the
// controls are built, the boxes are read after.
void TfmModem::collect(Settings& settings) const {
    if (!controlsBuilt()) {
        copyOwnValues(own::kAll, held_, settings);
        return;
    }
    setText(settings, own::kPort, cbPort->currentText().trimmed());
    bool number = false;
    // toUInt clears the flag for an empty text, letters, a minus sign or a number too large, and 0
    // is turned down by the comparison. " 19200 " gives 19200, while "fast" or "0" gives the speed
    // declared in kSpeed.
    const uint speed = cbSpeed->currentText().trimmed().toUInt(&number);
    setNumber(settings, own::kSpeed, number && speed > 0 ? speed : own::kSpeed.number);
    setText(settings, own::kPin, edPin->text().trimmed());
    settings.own[own::kPin.name].kept = keptPin_->blob();
    setText(settings, own::kCentre, edCentre->text().trimmed());
    setNumber(settings, own::kReports, cbReports->isChecked() ? 1 : 0);
    setNumber(settings, own::kValidity, static_cast<std::uint32_t>(cbValidity->currentIndex()));
}

// The ports are listed again at each showing, so a modem plugged in since is offered. This
// precedes the snapshot, which then holds the text fillPorts() has put back.
void TfmModem::FormShow() {
    fillPorts();
    // Filled by position, so the order must follow the members of Snapshot; two swapped strings
    // would still compile.
    snapshot_ = {cbPort->currentText(), cbSpeed->currentText(), edPin->text(),
                 edCentre->text(),      cbReports->isChecked(), cbValidity->currentIndex()};
    keptPin_->forgetEdits();
    check_->clearUnlessRunning();
}

void TfmModem::sbCheckClick() {
    Settings live;
    collect(live);
    // The lambda refers to the local live, so it must be called before this method returns.
    check_->run<gates::ModemCheck>([&](CheckRow::Done done) {
        return std::make_unique<gates::ModemCheck>(gates::modem::accessOf(live, nullptr),
                                                   net::serialConnection, std::move(done));
    });
}

// Copies no values, since collect() reads the boxes. With "1234" in the snapshot, an untouched box
// leaves the mark of a refused PIN in place, and "1235" clears it before the window closes.
void TfmModem::SpeedButton1Click() {
    // A new PIN is tried once more; the one the SIM refused never is.
    if (edPin->text() != snapshot_.pin) {
        gates::modem::clearPinMark(pinMark_);
    }
    accept();
}

// Puts the boxes back by hand because they are the live values. Setting the port text also brings
// its notice up to date through currentTextChanged, and forgetEdits() comes after the PIN is
// restored so that restoring does not count as an edit.
void TfmModem::SpeedButton2Click() {
    cbPort->setEditText(snapshot_.port);
    cbSpeed->setEditText(snapshot_.speed);
    edPin->setText(snapshot_.pin);
    edCentre->setText(snapshot_.centre);
    cbReports->setChecked(snapshot_.reports);
    cbValidity->setCurrentIndex(snapshot_.validity);
    keptPin_->forgetEdits();
    reject();
}
