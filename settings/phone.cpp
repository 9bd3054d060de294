#include "settings/phone.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "gates/logic/phone_settings.h"
#include "net/connections.h"
#include "settings/check_row.h"
#include "settings/field_row.h"
#include "settings/logic/settings.h"
#include "translations/translations.h"
#include "ui/controls.h"
#include "ui/kept_password.h"
#include "ui/look.h"
#include "ui/session.h"
#include "ui/win_text.h"

namespace {

void setText(Settings& settings, const OwnSetting& setting, const QString& text) {
    setOwnText(settings, setting, toWin(text));
}

}  // namespace

TfmPhone::TfmPhone(Session& session, const Settings& stored, QWidget* owner)
    : GateDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint),
      session_(session) {
    copyOwnValues(gates::phone_settings::kAll, stored, held_);
    setObjectName(QStringLiteral("fmPhone"));
    setWindowTitle(tr("Настройка телефона"));
    setFixedSize(331, 305);
    setFont(controls::dialogFont());
    look::paintWindow(this);
}

// The members go before the QObject base, so check_ is destroyed while the object its callback
// posts to still exists.
TfmPhone::~TfmPhone() = default;

void TfmPhone::buildControls() {
    Label1 = fieldRow::label(this, "Label1", tr("Адрес"), 16);
    edUrl = fieldRow::box(this, "edUrl", fieldRow::kWideBox, 16);
    edUrl->setPlaceholderText(QStringLiteral("http://192.168.1.2:8080"));
    edUrl->setToolTip(tr("Адрес, который показывает приложение SMS Gateway на телефоне"));
    Label2 = fieldRow::label(this, "Label2", tr("Имя пользователя"), 48);
    edUser = fieldRow::box(this, "edUser", fieldRow::kWideBox, 48);
    Label3 = fieldRow::label(this, "Label3", tr("Пароль"), 80);
    std::tie(edPassword, lbPassNotice, keptPass_) = fieldRow::passwordRow(this, 80);
    Label4 = fieldRow::label(this, "Label4", tr("Файл сертификатов"), 128);
    edCaFile = fieldRow::box(this, "edCaFile", fieldRow::kWideBox, 128);
    edCaFile->setToolTip(
        tr("Для адреса https: сертификаты удостоверяющих центров (PEM), которым "
           "доверять помимо системных; можно не указывать"));

    check_ = new CheckRow(this, 160, 64);
    sbCheck = check_->button;
    lbCheck = check_->result;
    connect(check_, &CheckRow::finished, this, &TfmPhone::checkFinished);

    SpeedButton1 = controls::flatButton(this, "SpeedButton1", QStringLiteral("Ok"), QIcon(),
                                        QRect(48, 264, 113, 30));
    SpeedButton2 =
        controls::flatButton(this, "SpeedButton2", tr("Отмена"), QIcon(), QRect(168, 264, 113, 30));

    controls::tieLabel(Label1, edUrl);
    controls::tieLabel(Label2, edUser);
    controls::tieLabel(Label3, edPassword);
    controls::tieLabel(Label4, edCaFile);
    setTabOrder(edUrl, edUser);
    setTabOrder(edUser, edPassword);
    setTabOrder(edPassword, edCaFile);
    // Then the buttons, top to bottom and left to right.
    setTabOrder(edCaFile, sbCheck);
    setTabOrder(sbCheck, SpeedButton1);
    setTabOrder(SpeedButton1, SpeedButton2);
    setKeyButtons(SpeedButton1, SpeedButton2);

    connect(SpeedButton1, &QToolButton::clicked, this, &TfmPhone::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TfmPhone::SpeedButton2Click);
    connect(sbCheck, &QToolButton::clicked, this, &TfmPhone::sbCheckClick);

    namespace own = gates::phone_settings;
    edUrl->setText(fromWin(ownText(held_, own::kUrl)));
    edUser->setText(fromWin(ownText(held_, own::kUser)));
    edPassword->setText(fromWin(ownText(held_, own::kPass)));
    edCaFile->setText(fromWin(ownText(held_, own::kCaFile)));
    keptPass_->setBlob(ownValue(held_, own::kPass).kept);
    // The controls hold them now; no second copy of the password.
    held_ = {};
}

void TfmPhone::collect(Settings& settings) const {
    if (!controlsBuilt()) {
        copyOwnValues(gates::phone_settings::kAll, held_, settings);
        return;
    }
    namespace own = gates::phone_settings;
    setText(settings, own::kUrl, edUrl->text());
    setText(settings, own::kUser, edUser->text());
    setText(settings, own::kPass, edPassword->text());
    settings.own[own::kPass.name].kept = keptPass_->blob();
    setText(settings, own::kCaFile, edCaFile->text());
}

void TfmPhone::FormShow() {
    snapshot_ = {edUrl->text(), edUser->text(), edPassword->text(), edCaFile->text()};
    keptPass_->forgetEdits();
    check_->clearUnlessRunning();
}

void TfmPhone::sbCheckClick() {
    Settings live;
    collect(live);
    check_->run<gates::PhoneCheck>([&](CheckRow::Done done) {
        return std::make_unique<gates::PhoneCheck>(gates::phoneAccessOf(live), net::tcpConnection,
                                                   checkLimits_, std::move(done));
    });
}

// Nothing to store: the boxes already are the live values.
void TfmPhone::SpeedButton1Click() {
    accept();
}

// forgetEdits comes last, after the password box has been refilled.
void TfmPhone::SpeedButton2Click() {
    edUrl->setText(snapshot_.url);
    edUser->setText(snapshot_.user);
    edPassword->setText(snapshot_.password);
    edCaFile->setText(snapshot_.caFile);
    keptPass_->forgetEdits();
    reject();
}
