#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

// Runs a gate dialog's "Проверить" and waits for what it found: the button
// is off meanwhile and the window stays live.
template <class Dialog>
QString runCheck(Dialog& dialog) {
    QSignalSpy done(&dialog, &Dialog::checkFinished);
    QTest::mouseClick(dialog.sbCheck, Qt::LeftButton);
    EXPECT_FALSE(dialog.sbCheck->isEnabled());
    EXPECT_TRUE(done.wait(10000));
    EXPECT_TRUE(dialog.sbCheck->isEnabled());
    return dialog.lbCheck->text();
}
