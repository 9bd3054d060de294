#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "ui/announcer.h"

// Runs a gate dialog's "Проверить" and waits for what it found, shown and
// spoken; the window stays live meanwhile.
template <class Dialog>
QString runCheck(Dialog& dialog) {
    QSignalSpy done(&dialog, &Dialog::checkFinished);
    QTest::mouseClick(dialog.sbCheck, Qt::LeftButton);
    EXPECT_EQ(dialog.lbCheck->text(), QStringLiteral("Проверка..."));
    EXPECT_TRUE(done.wait(10000));
    // Spoken as it comes: the dialog's notification shows with it.
    const auto* news = dialog.template findChild<Announcer*>();
    EXPECT_TRUE(news && news->isVisible() && news->accessibleName() == dialog.lbCheck->text());
    return dialog.lbCheck->text();
}
