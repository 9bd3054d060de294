#include "about/about.h"

#include "app/look.h"

TfmAbout::TfmAbout(Session&, QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("О программе"));
    look::paintWindow(this);
}
