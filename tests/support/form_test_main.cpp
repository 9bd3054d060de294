#include <gtest/gtest.h>

#include <QApplication>

#include "app/look.h"

// Form tests drive the real windows on the offscreen platform.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Parlino"));
    QApplication::setFont(look::applicationFont());
    return RUN_ALL_TESTS();
}
