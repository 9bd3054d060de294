#include "settings/proxy.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "settings/field_row.h"
#include "settings/logic/settings.h"
#include "ui/controls.h"
#include "ui/kept_password.h"
#include "ui/look.h"
#include "ui/win_text.h"

namespace {

// The values this dialog holds.
void copyValues(const Settings& from, Settings& to) {
    to.Proxy = from.Proxy;
    to.Port = from.Port;
    to.User = from.User;
    to.Pass = from.Pass;
    // Copied along with the password, as it keeps a stored one that could not be opened from being
    // lost at the next writing.
    to.KeptPass = from.KeptPass;
}

// The rows' tops.
constexpr int kProxyRow = 24;
constexpr int kPortRow = 56;
constexpr int kUserRow = 88;
// The rows are 32 pixels apart; the buttons follow at 168, 48 below this one, so that the notice
// fits under the password box.
constexpr int kPasswordRow = 120;

}  // namespace

TfmProxy::TfmProxy(const Settings& stored, QWidget* owner)
    : GateDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint) {
    copyValues(stored, held_);
    setObjectName(QStringLiteral("fmProxy"));
    setWindowTitle(tr("Настройка прокси"));
    setFixedSize(331, 225);
    setFont(controls::dialogFont());
    look::paintWindow(this);
}

void TfmProxy::buildControls() {
    Label1 = fieldRow::label(this, "Label1", tr("Прокси-сервер"), kProxyRow);
    edProxy = fieldRow::box(this, "edProxy", fieldRow::kWideBox, kProxyRow);
    Label2 = fieldRow::label(this, "Label2", tr("Порт"), kPortRow);
    edPort = fieldRow::box(this, "edPort", 43, kPortRow);
    Label3 = fieldRow::label(this, "Label3", tr("Имя пользователя"), kUserRow);
    edUser = fieldRow::box(this, "edUser", fieldRow::kWideBox, kUserRow);
    Label4 = fieldRow::label(this, "Label4", tr("Пароль"), kPasswordRow);
    std::tie(edPassword, lbPassNotice, keptPass_) = fieldRow::passwordRow(this, kPasswordRow);
    controls::tieLabel(Label1, edProxy);
    controls::tieLabel(Label2, edPort);
    controls::tieLabel(Label3, edUser);
    controls::tieLabel(Label4, edPassword);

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
    // Must be handed over before held_ is emptied below, since the blob is shown in no box.
    keptPass_->setBlob(held_.KeptPass);
    // The boxes hold them now; no second copy of the password.
    held_ = {};
}

// Once the controls are built held_ is empty, and copying from it would wipe the proxy settings.
void TfmProxy::collect(Settings& settings) const {
    if (!controlsBuilt()) {
        copyValues(held_, settings);
        return;
    }
    settings.Proxy = toWin(edProxy->text());
    settings.Port = toWin(edPort->text());
    settings.User = toWin(edUser->text());
    settings.Pass = toWin(edPassword->text());
    settings.KeptPass = keptPass_->blob();
}

// Needs the controls built. The snapshot is renewed at each showing, so values confirmed earlier
// survive a later "Отмена".
void TfmProxy::FormShow() {
    snapshot_ = {edProxy->text(), edPort->text(), edUser->text(), edPassword->text()};
    keptPass_->forgetEdits();
}

// Only closes the dialog: the boxes already hold the live values, and collect() fetches them.
void TfmProxy::SpeedButton1Click() {
    accept();
}

void TfmProxy::SpeedButton2Click() {
    edProxy->setText(snapshot_.proxy);
    edPort->setText(snapshot_.port);
    edUser->setText(snapshot_.user);
    edPassword->setText(snapshot_.password);
    // Comes after the password box is refilled, as that changes its text too.
    keptPass_->forgetEdits();
    reject();
}
