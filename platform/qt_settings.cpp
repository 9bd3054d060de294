#include "platform/qt_settings.h"

#include <QSettings>

void keepQtSettingsUnwritten() {
    // A folder below a device cannot exist: reading finds nothing, writing fails quietly.
    const QString nowhere = QStringLiteral("/dev/null/qt-settings");
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, nowhere);
    }
}
