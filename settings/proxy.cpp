#include "settings/proxy.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "settings/field_row.h"
#include "settings/logic/settings.h"
#include "settings/logic/settings_io.h"
#include "ui/controls.h"
#include "ui/kept_password.h"
#include "ui/look.h"
#include "ui/session.h"
#include "ui/win_text.h"

namespace {

// The rows' tops.
constexpr int kProxyRow = 24;
constexpr int kPortRow = 56;
constexpr int kUserRow = 88;
constexpr int kPasswordRow = 120;

}  // namespace

TfmProxy::TfmProxy(Session& session, QWidget* owner)
    : ProgramDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint),
      session_(session) {
    setObjectName(QStringLiteral("fmProxy"));
    setWindowTitle(tr("Настройка прокси"));
    setFixedSize(331, 225);
    setFont(controls::dialogFont());
    look::paintWindow(this);
    FormCreate();
}

void TfmProxy::FormCreate() {
    RegKey key = session_.settingsStore.open();
    if (auto part = settings_io::readProxy(key, session_.passwords)) {
        held_ = std::move(*part);
    }
}

void TfmProxy::buildControls() {
    Label1 = fieldRow::label(this, "Label1", tr("Прокси-сервер"), kProxyRow);
    edProxy = fieldRow::box(this, "edProxy", fieldRow::kWideBox, kProxyRow);
    Label2 = fieldRow::label(this, "Label2", tr("Порт"), kPortRow);
    edPort = fieldRow::box(this, "edPort", 43, kPortRow);
    Label3 = fieldRow::label(this, "Label3", tr("Имя пользователя"), kUserRow);
    edUser = fieldRow::box(this, "edUser", fieldRow::kWideBox, kUserRow);
    Label4 = fieldRow::label(this, "Label4", tr("Пароль"), kPasswordRow);
    edPassword = fieldRow::box(this, "edPassword", fieldRow::kWideBox, kPasswordRow);
    controls::tieLabel(Label1, edProxy);
    controls::tieLabel(Label2, edPort);
    controls::tieLabel(Label3, edUser);
    controls::tieLabel(Label4, edPassword);
    edPassword->setEchoMode(QLineEdit::Password);
    edPassword->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    lbPassNotice = fieldRow::passwordNotice(this, kPasswordRow);
    keptPass_ = new KeptPassword(this, edPassword, lbPassNotice);

    SpeedButton1 = controls::flatButton(this, "SpeedButton1", QStringLiteral("Ok"), QIcon(),
                                        QRect(48, 168, 113, 30));
    SpeedButton2 =
        controls::flatButton(this, "SpeedButton2", tr("Отмена"), QIcon(), QRect(168, 168, 113, 30));

    setTabOrder(edProxy, edPort);
    setTabOrder(edPort, edUser);
    setTabOrder(edUser, edPassword);
    setKeyButtons(SpeedButton1, SpeedButton2);

    connect(SpeedButton1, &QToolButton::clicked, this, &TfmProxy::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TfmProxy::SpeedButton2Click);

    edProxy->setText(fromWin(held_.Proxy));
    edPort->setText(fromWin(held_.Port));
    edUser->setText(fromWin(held_.User));
    edPassword->setText(fromWin(held_.Pass));
    keptPass_->setBlob(held_.KeptPass);
    // The boxes hold them now; no second copy of the password.
    held_ = {};
}

settings_io::ProxyPart TfmProxy::values() const {
    if (!controlsBuilt()) {
        return held_;
    }
    return {toWin(edProxy->text()), toWin(edPort->text()), toWin(edUser->text()),
            toWin(edPassword->text()), keptPass_->blob()};
}

void TfmProxy::collect(Settings& settings) const {
    settings_io::ProxyPart live = values();
    settings.Proxy = std::move(live.Proxy);
    settings.Port = std::move(live.Port);
    settings.User = std::move(live.User);
    settings.Pass = std::move(live.Pass);
    settings.KeptPass = std::move(live.KeptPass);
}

void TfmProxy::FormShow() {
    snapshot_ = {edProxy->text(), edPort->text(), edUser->text(), edPassword->text()};
    keptPass_->forgetEdits();
}

void TfmProxy::SpeedButton1Click() {
    accept();
}

void TfmProxy::SpeedButton2Click() {
    edProxy->setText(snapshot_.proxy);
    edPort->setText(snapshot_.port);
    edUser->setText(snapshot_.user);
    edPassword->setText(snapshot_.password);
    keptPass_->forgetEdits();
    reject();
}
