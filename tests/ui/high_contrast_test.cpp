// The high-contrast look: its colours measured as WCAG measures them, the
// windows recoloured at once, and the choice stored or taken from the desktop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <cmath>

#include "app/program.h"
#include "app/smsmain.h"
#include "phonebook/phonbook.h"
#include "settings/options.h"
#include "support/program_fixture.h"
#include "ui/high_contrast.h"
#include "ui/look.h"

namespace {

// Turns colours into luminance and contrast ratios, applies them to the palettes directly, then
// samples pixels of rendered windows while the look is switched on and off. The last test follows
// the choice through the settings over two starts of the program. Whether the look is on is state
// shared by the whole process, so the window tests switch it off again when they end.
double luminance(const QColor& c) {
    // Undoes the sRGB curve for one channel given as 0 to 1, so that the weighted sum adds up
    // light rather than stored values.
    auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The lighter colour goes on top, so the order of the arguments does not matter. The result runs
// from 1 for equal colours to 21 for black on white, 1.05 / 0.05; the added 0.05 also keeps black
// from dividing by zero.
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Text is held to 4.5 to one, disabled text included, while edges, the selection and the focus
// mark need 3. Front and back may come from different palettes, since a control's caption or edge
// can lie on the window.
TEST(HighContrast, EveryTextAndEdgeStandsOutFromWhatLiesUnderIt) {
    const QPalette window = high_contrast::windowPalette();
    const QPalette control = high_contrast::controlPalette();
    struct Pair {
        const char* what;
        QColor front;
        QColor back;
        double least;
    };
    const Pair pairs[] = {
        {"labels and check boxes", window.color(QPalette::WindowText),
         window.color(QPalette::Window), 4.5},
        {"text in boxes", control.color(QPalette::Text), control.color(QPalette::Base), 4.5},
        {"button captions", control.color(QPalette::ButtonText), control.color(QPalette::Button),
         4.5},
        {"selected rows", control.color(QPalette::HighlightedText),
         control.color(QPalette::Highlight), 4.5},
        {"disabled captions", control.color(QPalette::Disabled, QPalette::WindowText),
         window.color(QPalette::Window), 4.5},
        {"disabled text in boxes", control.color(QPalette::Disabled, QPalette::Text),
         control.color(QPalette::Base), 4.5},
        {"a box's hint", control.color(QPalette::PlaceholderText), control.color(QPalette::Base),
         4.5},
        {"tooltips", window.color(QPalette::ToolTipText), window.color(QPalette::ToolTipBase), 4.5},
        // The style draws a control's edge a shade darker than its window colour.
        {"control edges on the window", control.color(QPalette::Window).darker(140),
         window.color(QPalette::Window), 3.0},
        {"control edges on their face", control.color(QPalette::Window).darker(140),
         control.color(QPalette::Base), 3.0},
        {"the selection among the cells", control.color(QPalette::Highlight),
         control.color(QPalette::Base), 3.0},
        {"the focus mark on a box", look::focusMarkOn(control.color(QPalette::Base)),
         control.color(QPalette::Base), 3.0},
    };
    // A pair that falls short does not end the loop, so one run names each failing pair.
    for (const Pair& p : pairs) {
        EXPECT_GE(contrast(p.front, p.back), p.least) << p.what;
    }
}

class HighContrastWindows : public ::testing::Test {
protected:
    // Runs before the fixture member is destroyed, and also after a failed assertion, so the look
    // cannot leak into the next test.
    void TearDown() override { high_contrast::apply(false); }

    ProgramFixture fixture;
};

// Renders the widget afresh at each call, so a colour change shows without waiting for a repaint.
// The point is in the widget's own coordinates.
QColor pixel(QWidget* widget, QPoint at) {
    return widget->grab().toImage().pixelColor(at);
}

TEST_F(HighContrastWindows, TheChoiceRecoloursEveryWindowAtOnceAndCancelTakesItBack) {
    fixture.start();
    TfmMain* main = fixture.program->fmMain();
    TfmOptions* options = fixture.program->fmOptions();
    main->show();
    options->show();
    // The click below toggles the box, so it turns the look on only if the box starts unchecked.
    ASSERT_FALSE(options->cbContrast->isChecked());
    // Four pixels in from the corner clears the list's frame and lands on its face. This point and
    // the window's corner are sampled before, during and after the change.
    const QPoint inside(main->cbProvide->x() + 4, main->cbProvide->y() + 4);
    EXPECT_EQ(pixel(main, QPoint(2, 2)), look::background());
    EXPECT_EQ(pixel(main, inside), look::silver());

    // The click alone must recolour both open windows; nothing is confirmed in Options first.
    options->cbContrast->click();
    EXPECT_TRUE(high_contrast::isOn());
    EXPECT_EQ(pixel(main, QPoint(2, 2)), QColor(Qt::white));
    EXPECT_EQ(pixel(main, inside), QColor(Qt::white));
    EXPECT_EQ(pixel(options, QPoint(2, 2)), QColor(Qt::white));
    // The list's edge against the window round it.
    const QColor edge = pixel(main, main->cbProvide->geometry().topLeft() + QPoint(0, 10));
    // The list's face and the window are both white now, so only this edge sets the list apart.
    EXPECT_GE(contrast(edge, Qt::white), 3.0);
    // A window shown later, in its own colours until now, follows.
    TfmPBook* book = fixture.program->fmPBook();
    book->show();
    EXPECT_EQ(pixel(book, QPoint(2, 2)), QColor(Qt::white));
    book->hide();

    // Takes back the unconfirmed choice: the look goes off and both sampled points return to the
    // colours measured at the start.
    options->SpeedButton2->click();
    EXPECT_FALSE(high_contrast::isOn());
    EXPECT_EQ(pixel(main, QPoint(2, 2)), look::background());
    EXPECT_EQ(pixel(main, inside), look::silver());
}

TEST_F(HighContrastWindows, TheDesktopsAskingHoldsUntilAChoiceIsStored) {
    // Set before start(), so the program comes up with the desktop already asking.
    fixture.desktopHighContrast = true;
    fixture.start();
    EXPECT_TRUE(high_contrast::isOn());
    // Options is not shown in this test, so its controls are made explicitly before the check box
    // is read.
    fixture.program->fmOptions()->ensureControls();
    EXPECT_TRUE(fixture.program->fmOptions()->cbContrast->isChecked());
    // The settings are read after the main window closes, by which time the look taken from the
    // desktop has been stored as 1.
    fixture.program->fmMain()->close();
    EXPECT_NE(fixture.readSettings().find("\"HighContrast\"=dword:00000001"), std::string::npos);
    fixture.stop();

    // Stored off, the desktop's asking no longer counts.
    fixture.writeSettings(
        "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Parlino]\r\n"
        "\"HighContrast\"=dword:00000000\r\n\r\n");
    // desktopHighContrast is still true here, so the look staying off shows that the stored 0
    // outranks it.
    fixture.start();
    EXPECT_FALSE(high_contrast::isOn());
    fixture.program->fmMain()->close();
    // The stored 0 must also survive this run's closing, and not be replaced by what the desktop
    // asks.
    EXPECT_NE(fixture.readSettings().find("\"HighContrast\"=dword:00000000"), std::string::npos);
}

}  // namespace
