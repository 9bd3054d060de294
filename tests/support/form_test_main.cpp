#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/qt_settings.h"
#include "translations/translations.h"
#include "ui/look.h"

// Form tests drive the real windows on the offscreen platform; the window
// manager's tests on the display they are given.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("PARLINO_TEST_PLATFORM").isEmpty()
                                   ? QByteArray("offscreen")
                                   : qgetenv("PARLINO_TEST_PLATFORM"));
    // Nothing of a test run reaches the user's config folder; Qt's own
    // settings are kept from being written, as by the program.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Parlino"));
    QApplication::setFont(look::applicationFont());
    keepQtSettingsUnwritten();
    // As the program on a Russian desktop; a test of another language installs its own.
    translations::install(QStringLiteral("ru"));
    return RUN_ALL_TESTS();
}
