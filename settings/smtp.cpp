#include "settings/smtp.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "gates/logic/smtp_access.h"
#include "net/connections.h"
#include "settings/check_row.h"
#include "settings/field_row.h"
#include "settings/logic/settings.h"
#include "translations/translations.h"
#include "ui/controls.h"
#include "ui/kept_password.h"
#include "ui/look.h"
#include "ui/radio_group.h"
#include "ui/session.h"
#include "ui/win_text.h"

namespace {

// The values this dialog holds.
void copyValues(const Settings& from, Settings& to) {
    to.SmtpLogin = from.SmtpLogin;
    to.KeptSmtpPass = from.KeptSmtpPass;
}

// Inverse of the cast in buildControls(): the radio buttons stand in the order of the
// smtp::Security values, so index 1 is the enumerator with value 1. An index outside 0 to 2, such
// as -1, becomes None instead of an invalid enumerator.
smtp::Security securityOf(int itemIndex) {
    return itemIndex >= 0 && itemIndex <= 2 ? static_cast<smtp::Security>(itemIndex)
                                            : smtp::Security::None;
}

}  // namespace

TfmSmtp::TfmSmtp(Session& session, const Settings& stored, QWidget* owner)
    : GateDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint),
      session_(session) {
    copyValues(stored, held_);
    setObjectName(QStringLiteral("fmSmtp"));
    setWindowTitle(tr("Настройка SMTP"));
    setFixedSize(331, 393);
    setFont(controls::dialogFont());
    look::paintWindow(this);
}

TfmSmtp::~TfmSmtp() = default;

void TfmSmtp::buildControls() {
    rgSecurity = controls::named(
        new RadioGroup(tr("Шифрование"),
                       {tr("Нет"), QStringLiteral("STARTTLS"), QStringLiteral("SSL/TLS")}, this),
        "rgSecurity");
    rgSecurity->setGeometry(16, 8, 297, 89);
    look::whiteText(rgSecurity);
    for (int i = 0; i < 3; ++i) {
        look::whiteText(rgSecurity->item(i));
    }

    Label1 = fieldRow::label(this, "Label1", tr("Порт"), 108);
    edPort = fieldRow::box(this, "edPort", 43, 108);
    Label2 = fieldRow::label(this, "Label2", tr("Имя пользователя"), 140);
    edUser = fieldRow::box(this, "edUser", fieldRow::kWideBox, 140);
    Label3 = fieldRow::label(this, "Label3", tr("Пароль"), 172);
    std::tie(edPassword, lbPassNotice, keptPass_) = fieldRow::passwordRow(this, 172);
    Label4 = fieldRow::label(this, "Label4", tr("Файл сертификатов"), 220);
    edCaFile = fieldRow::box(this, "edCaFile", fieldRow::kWideBox, 220);
    controls::tieLabel(Label1, edPort);
    controls::tieLabel(Label2, edUser);
    controls::tieLabel(Label3, edPassword);
    controls::tieLabel(Label4, edCaFile);
    edCaFile->setToolTip(
        tr("Сертификаты удостоверяющих центров (PEM), которым доверять помимо "
           "системных; можно не указывать"));

    check_ = new CheckRow(this, 252, 52);
    sbCheck = check_->button;
    lbCheck = check_->result;
    connect(check_, &CheckRow::finished, this, &TfmSmtp::checkFinished);

    SpeedButton1 = controls::flatButton(this, "SpeedButton1", QStringLiteral("Ok"), QIcon(),
                                        QRect(48, 348, 113, 30));
    SpeedButton2 =
        controls::flatButton(this, "SpeedButton2", tr("Отмена"), QIcon(), QRect(168, 348, 113, 30));

    setTabOrder(rgSecurity->item(2), edPort);
    setTabOrder(edPort, edUser);
    setTabOrder(edUser, edPassword);
    setTabOrder(edPassword, edCaFile);
    setKeyButtons(SpeedButton1, SpeedButton2);

    connect(SpeedButton1, &QToolButton::clicked, this, &TfmSmtp::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TfmSmtp::SpeedButton2Click);
    connect(sbCheck, &QToolButton::clicked, this, &TfmSmtp::sbCheckClick);
    connect(rgSecurity, &RadioGroup::clicked, this, &TfmSmtp::showDefaultPort);

    rgSecurity->setItemIndex(static_cast<int>(held_.SmtpLogin.security));
    edPort->setText(fromWin(held_.SmtpLogin.port));
    edUser->setText(fromWin(held_.SmtpLogin.user));
    edPassword->setText(fromWin(held_.SmtpLogin.password));
    edCaFile->setText(fromWin(held_.SmtpLogin.caFile));
    keptPass_->setBlob(held_.KeptSmtpPass);
    // The controls hold them now; no second copy of the password.
    held_ = {};
    showDefaultPort();
}

// An empty port box means the security's usual port; the box shows which.
void TfmSmtp::showDefaultPort() {
    // A placeholder is not text: edPort->text() stays empty, so collect() hands on an empty port
    // rather than a fixed number.
    edPort->setPlaceholderText(
        QString::number(smtp::defaultPort(securityOf(rgSecurity->itemIndex()))));
}

// The branch must go by controlsBuilt(): before that the control pointers are null, and afterwards
// held_ has been emptied.
void TfmSmtp::collect(Settings& settings) const {
    if (!controlsBuilt()) {
        copyValues(held_, settings);
        return;
    }
    // Filled by position, so the order must match the fields of SmtpLogin: security, port, user,
    // password, certificate file.
    settings.SmtpLogin = {securityOf(rgSecurity->itemIndex()), toWin(edPort->text()),
                          toWin(edUser->text()), toWin(edPassword->text()),
                          toWin(edCaFile->text())};
    settings.KeptSmtpPass = keptPass_->blob();
}

void TfmSmtp::setServer(std::string host) {
    host_ = std::move(host);
}

void TfmSmtp::opening(const Settings& live) {
    setServer(live.SMTP);
}

void TfmSmtp::FormShow() {
    snapshot_ = {rgSecurity->itemIndex(), edPort->text(), edUser->text(), edPassword->text(),
                 edCaFile->text()};
    keptPass_->forgetEdits();
    check_->clearUnlessRunning();
}

void TfmSmtp::sbCheckClick() {
    Settings live;
    collect(live);
    check_->run<gates::SmtpCheck>([&](CheckRow::Done done) {
        return std::make_unique<gates::SmtpCheck>(host_, std::move(live.SmtpLogin),
                                                  net::tcpConnection(), checkTimeouts_,
                                                  net::localHostName(), std::move(done));
    });
}

void TfmSmtp::SpeedButton1Click() {
    Settings live;
    collect(live);
    if (auto why = gates::portConflict(host_, live.SmtpLogin)) {
        session_.reporter.warning(*why);
        return;
    }
    accept();
}

// Puts the values back before reject(), so a caller that collects after the dialog closes gets the
// restored ones.
void TfmSmtp::SpeedButton2Click() {
    rgSecurity->setItemIndex(snapshot_.security);
    edPort->setText(snapshot_.port);
    edUser->setText(snapshot_.user);
    edPassword->setText(snapshot_.password);
    edCaFile->setText(snapshot_.caFile);
    keptPass_->forgetEdits();
    showDefaultPort();
    reject();
}
