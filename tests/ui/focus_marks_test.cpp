// The mark that shows which control has the keyboard focus, measured on the
// rendered windows as WCAG measures a focus indicator: the pixels that change
// with the focus, against what they showed before.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <functional>
#include <string>

#include "app/program.h"
#include "app/smsmain.h"
#include "journal/journal_window.h"
#include "phonebook/phonbook.h"
#include "settings/options.h"
#include "support/program_fixture.h"
#include "ui/high_contrast.h"
#include "ui/radio_group.h"

namespace {

double luminance(const QColor& c) {
    auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool activate(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// The pixels of the window's picture of the control and a few round it that
// the focus changes by at least three to one, the focus first elsewhere in
// the window and then on the control.
int clearlyChanged(QWidget* control, QWidget* elsewhere) {
    QWidget* window = control->window();
    const QRect area =
        QRect(control->mapTo(window, QPoint(0, 0)), control->size()).adjusted(-3, -3, 3, 3);
    elsewhere->setFocus(Qt::OtherFocusReason);
    const QImage plain = window->grab(area).toImage();
    control->setFocus(Qt::OtherFocusReason);
    const QImage focused = window->grab(area).toImage();
    int changed = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (contrast(plain.pixelColor(x, y), focused.pixelColor(x, y)) >= 3.0) {
                ++changed;
            }
        }
    }
    return changed;
}

TEST(FocusMarks, EveryFocusableControlShowsARingOfThreeToOne) {
    ProgramFixture fixture;
    fixture.start();
    Program& program = *fixture.program;
    TfmMain* main = program.fmMain();
    TfmOptions* options = program.fmOptions();
    TfmPBook* book = program.fmPBook();
    TfmJournal* journal = program.fmJournal();
    options->ensureControls();
    book->ensureControls();
    journal->ensureControls();
    auto* radio = options->rgGate->findChildren<QRadioButton*>().value(0);
    ASSERT_NE(radio, nullptr);

    struct Case {
        const char* name;
        QWidget* control;
        QWidget* elsewhere;
    };
    const Case cases[] = {
        {"one-line box", main->edTel, main->edSabject},
        {"drop-down list", main->cbProvide, main->edTel},
        {"multi-line box", main->mmOutput, main->edTel},
        {"radio button", radio, options->edOt},
        {"list with an edit field", options->cbHost, options->edOt},
        {"check box", options->cbTray, options->edOt},
        {"drop-down list of Options", options->cbLanguage, options->edOt},
        {"table", book->sgTable, book->sbExit},
        {"empty table", journal->tvSends, journal->edSearch},
    };
    for (bool highContrast : {false, true}) {
        high_contrast::apply(highContrast);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (highContrast ? ", high contrast" : ""));
            ASSERT_NE(c.elsewhere, nullptr);
            ASSERT_TRUE(activate(c.control->window()));
            // As much as a ring two pixels wide round the control, as WCAG asks
            // of a focus mark.
            const int w = c.control->width();
            const int h = c.control->height();
            EXPECT_GE(clearlyChanged(c.control, c.elsewhere), 2 * (w + h) + 2 * (w - 2 + h - 2));
        }
    }
    high_contrast::apply(false);
    for (QWidget* window : QList<QWidget*>{options, book, journal}) {
        window->hide();
    }
}

}  // namespace
