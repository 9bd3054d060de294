#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>

// Runs `inside` once `dialog` is up modally, after `open` has asked for it;
// a dialog that `inside` leaves open is a failure and is closed.
template <typename Open, typename Inside>
void whileModal(QDialog& dialog, Open open, Inside inside) {
    bool ran = false;
    QTimer::singleShot(0, &dialog, [&] {
        ran = true;
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.isModal());
        inside();
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the dialog stayed open";
            dialog.done(QDialog::Rejected);
        }
    });
    open();
    EXPECT_TRUE(ran) << "the dialog was not shown";
}
