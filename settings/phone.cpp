#include "settings/phone.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "net/connections.h"
#include "settings/field_row.h"
#include "settings/logic/settings.h"
#include "translations/translations.h"
#include "ui/announcer.h"
#include "ui/controls.h"
#include "ui/kept_password.h"
#include "ui/look.h"
#include "ui/session.h"
#include "ui/win_text.h"

namespace {

// The values this dialog holds.
void copyValues(const Settings& from, Settings& to) {
    to.PhoneUrl = from.PhoneUrl;
    to.PhoneUser = from.PhoneUser;
    to.PhonePass = from.PhonePass;
    to.KeptPhonePass = from.KeptPhonePass;
    to.PhoneCaFile = from.PhoneCaFile;
}

}  // namespace

TfmPhone::TfmPhone(Session& session, const Settings& stored, QWidget* owner)
    : ProgramDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint),
      session_(session) {
    copyValues(stored, held_);
    setObjectName(QStringLiteral("fmPhone"));
    setWindowTitle(tr("Настройка телефона"));
    setFixedSize(331, 305);
    setFont(controls::dialogFont());
    look::paintWindow(this);

    // A check left running when the dialog closes has nothing to tell.
    connect(this, &QDialog::finished, this, [this] {
        if (check_) {
            check_->abort();
        }
    });
}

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

    sbCheck =
        controls::flatButton(this, "sbCheck", tr("Проверить"), QIcon(), QRect(16, 160, 113, 30));
    lbCheck = controls::whiteLabel(this, "lbCheck", QString(), QRect(16, 194, 297, 64));
    lbCheck->setWordWrap(true);
    lbCheck->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    checkNews_ = new Announcer(this);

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

    edUrl->setText(fromWin(held_.PhoneUrl));
    edUser->setText(fromWin(held_.PhoneUser));
    edPassword->setText(fromWin(held_.PhonePass));
    edCaFile->setText(fromWin(held_.PhoneCaFile));
    keptPass_->setBlob(held_.KeptPhonePass);
    // The controls hold them now; no second copy of the password.
    held_ = {};
}

void TfmPhone::collect(Settings& settings) const {
    if (!controlsBuilt()) {
        copyValues(held_, settings);
        return;
    }
    settings.PhoneUrl = toWin(edUrl->text());
    settings.PhoneUser = toWin(edUser->text());
    settings.PhonePass = toWin(edPassword->text());
    settings.KeptPhonePass = keptPass_->blob();
    settings.PhoneCaFile = toWin(edCaFile->text());
}

void TfmPhone::FormShow() {
    snapshot_ = {edUrl->text(), edUser->text(), edPassword->text(), edCaFile->text()};
    keptPass_->forgetEdits();
    if (!check_) {
        lbCheck->clear();
    }
}

void TfmPhone::sbCheckClick() {
    if (check_) {
        return;
    }
    Settings live;
    collect(live);
    gates::PhoneAccess access = gates::phoneAccessOf(live);
    // Enabled all along, so that the focus stays on it; pressed again while
    // the check runs, it does nothing.
    showCheck(tr("Проверка..."));
    check_ = std::make_unique<gates::PhoneCheck>(
        std::move(access), net::tcpConnection, checkLimits_, [this](std::string account) {
            QMetaObject::invokeMethod(
                this,
                [this, account = std::move(account)] { checkDone(translations::message(account)); },
                Qt::QueuedConnection);
        });
}

void TfmPhone::checkDone(const QString& account) {
    check_.reset();
    if (isVisible()) {
        showCheck(account);
    }
    emit checkFinished();
}

void TfmPhone::showCheck(const QString& text) {
    lbCheck->setText(text);
    checkNews_->announce(text);
}

void TfmPhone::SpeedButton1Click() {
    accept();
}

void TfmPhone::SpeedButton2Click() {
    edUrl->setText(snapshot_.url);
    edUser->setText(snapshot_.user);
    edPassword->setText(snapshot_.password);
    edCaFile->setText(snapshot_.caFile);
    keptPass_->forgetEdits();
    reject();
}
