#include "settings/proxy.h"

#include "app/look.h"
#include "settings/logic/settings.h"

TfmProxy::TfmProxy(Session&, QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Настройка прокси"));
    look::paintWindow(this);
}

void TfmProxy::collect(Settings&) const {}
