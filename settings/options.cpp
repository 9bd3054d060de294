#include "settings/options.h"

#include "app/look.h"
#include "app/session.h"
#include "settings/logic/settings.h"

TfmOptions::TfmOptions(Session& session, QWidget* owner) : QDialog(owner), session_(session) {
    setWindowTitle(QStringLiteral("Настройки"));
    look::paintWindow(this);
}

void TfmOptions::collect(Settings& settings) const {
    settings.Email = defaults::kEmail;
    settings.SMTP = defaults::kSmtpHost;
}

std::vector<std::string> TfmOptions::hostList() const {
    return {};
}
