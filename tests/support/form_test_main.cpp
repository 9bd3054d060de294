#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "ui/look.h"

// Form tests drive the real windows on the offscreen platform.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own settings (the file dialog remembers its folder) stay out of the user's home.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Parlino"));
    QApplication::setFont(look::applicationFont());
    return RUN_ALL_TESTS();
}
