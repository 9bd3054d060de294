/*
 * Starts the whole program through the fixture and checks that words from outside are shown as
 * typed, first over the labels found in its windows, then through a message box opened by the
 * reporter.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "app/smsmain.h"
#include "support/program_fixture.h"
#include "ui/message_box_reporter.h"

namespace {

const char* kMarkup = "<b>x</b><img src=x>";

QString where(const QWidget* w) {
    return w->window()->objectName() + "/" + w->objectName();
}

}  // namespace

// A server's or a file's words reach labels and status panels: none of them reads markup.
TEST(ServerWords, EveryLabelOfEveryWindowIsPlainText) {
    ProgramFixture fixture;
    fixture.start();
    // The main window goes in by hand, because findChildren returns descendants and not the widget
    // it is called on.
    QList<QWidget*> windows{fixture.program->fmMain()};
    for (QWidget* w : fixture.program->fmMain()->findChildren<QWidget*>()) {
        if (w->isWindow()) {
            windows << w;
        }
    }
    QStringList rich;
    int labels = 0;
    for (QWidget* window : windows) {
        // A dialog builds its controls when it is first shown.
        window->show();
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->pixmap().isNull()) {
                continue;  // a picture, no words
            }
            ++labels;
            if (label->textFormat() != Qt::PlainText) {
                rich << where(label);
            }
        }
        window->hide();
    }
    // Without a floor on the count, a search that found no labels would leave the list of faults
    // empty and pass.
    EXPECT_GT(labels, 10);
    EXPECT_TRUE(rich.isEmpty()) << rich.join('\n').toStdString();
}

TEST(ServerWords, TheMessageBoxShowsThemAsTheyAre) {
    ProgramFixture fixture;
    fixture.start();
    MessageBoxReporter reporter;
    reporter.setOwner(fixture.program->fmMain());
    bool seen = false;
    // Queued before the warning, so that it runs while the box is up; done() closes the box and
    // lets the warning return.
    QTimer::singleShot(0, fixture.program->fmMain(), [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->text(), QString::fromUtf8(kMarkup));
        box->done(QMessageBox::Ok);
    });
    reporter.warning(kMarkup);
    // A failed ASSERT leaves the lambda and not the test, and a box that never opened would fail
    // nothing inside it, so the flag is checked here.
    EXPECT_TRUE(seen);
}
