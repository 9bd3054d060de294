#include "platform/qt_settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QSettings>

// The program writes only its own files: a file dialog going away leaves
// nothing of Qt's in the config folder.
TEST(QtSettings, AFileDialogLeavesNothingBehind) {
    keepQtSettingsUnwritten();
    const QDir config(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")));
    ASSERT_TRUE(config.exists());
    {
        QFileDialog dialog;
        dialog.setDirectory(QDir::tempPath());
    }
    QSettings qt(QSettings::UserScope, QStringLiteral("QtProject"));
    qt.setValue(QStringLiteral("probe"), 1);
    qt.sync();
    EXPECT_FALSE(QFileInfo::exists(qt.fileName())) << qt.fileName().toStdString();
    EXPECT_FALSE(config.exists(QStringLiteral("QtProject.conf")));
}
