#include "settings/proxy.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "settings/logic/settings.h"
#include "settings/logic/settings_io.h"
#include "ui/controls.h"
#include "ui/kept_password.h"
#include "ui/look.h"
#include "ui/session.h"
#include "ui/win_text.h"

namespace {

constexpr int kLabelLeft = 16;
constexpr int kBoxLeft = 144;
constexpr int kRowTop = 24;
constexpr int kRowStep = 32;

QLabel* label(QWidget* parent, const char* name, const QString& caption, int row) {
    return controls::whiteLabel(
        parent, name, caption,
        QRect(kLabelLeft, kRowTop + row * kRowStep + 3, kBoxLeft - kLabelLeft - 8, 16));
}

QLineEdit* box(QWidget* parent, const char* name, int width, int row) {
    return controls::silverEdit(parent, name, QRect(kBoxLeft, kRowTop + row * kRowStep, width, 21));
}

}  // namespace

TfmProxy::TfmProxy(Session& session, QWidget* owner)
    : ProgramDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint),
      session_(session) {
    setObjectName(QStringLiteral("fmProxy"));
    setWindowTitle(QStringLiteral("Настройка прокси"));
    setFixedSize(331, 225);
    setFont(controls::dialogFont());
    look::paintWindow(this);

    Label1 = label(this, "Label1", QStringLiteral("Прокси-сервер"), 0);
    edProxy = box(this, "edProxy", 169, 0);
    Label2 = label(this, "Label2", QStringLiteral("Порт"), 1);
    edPort = box(this, "edPort", 43, 1);
    Label3 = label(this, "Label3", QStringLiteral("Имя пользователя"), 2);
    edUser = box(this, "edUser", 169, 2);
    Label4 = label(this, "Label4", QStringLiteral("Пароль"), 3);
    edPassword = box(this, "edPassword", 169, 3);
    edPassword->setEchoMode(QLineEdit::Password);
    edPassword->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    lbPassNotice =
        controls::whiteLabel(this, "lbPassNotice", QStringLiteral("Сохранённый пароль недоступен"),
                             QRect(kBoxLeft, kRowTop + 3 * kRowStep + 23, 180, 16));
    keptPass_ = new KeptPassword(this, edPassword, lbPassNotice);

    SpeedButton1 = controls::flatButton(this, "SpeedButton1", QStringLiteral("Ok"), QIcon(),
                                        QRect(48, 168, 113, 30));
    SpeedButton2 = controls::flatButton(this, "SpeedButton2", QStringLiteral("Отмена"), QIcon(),
                                        QRect(168, 168, 113, 30));

    setTabOrder(edProxy, edPort);
    setTabOrder(edPort, edUser);
    setTabOrder(edUser, edPassword);

    connect(SpeedButton1, &QToolButton::clicked, this, &TfmProxy::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TfmProxy::SpeedButton2Click);

    FormCreate();
}

void TfmProxy::FormCreate() {
    RegKey key = session_.settingsStore.open();
    if (auto part = settings_io::readProxy(key, session_.passwords)) {
        edProxy->setText(fromWin(part->Proxy));
        edPort->setText(fromWin(part->Port));
        edUser->setText(fromWin(part->User));
        edPassword->setText(fromWin(part->Pass));
        keptPass_->setBlob(part->KeptPass);
    }
}

void TfmProxy::collect(Settings& settings) const {
    settings.Proxy = toWin(edProxy->text());
    settings.Port = toWin(edPort->text());
    settings.User = toWin(edUser->text());
    settings.Pass = toWin(edPassword->text());
    settings.KeptPass = keptPass_->blob();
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
