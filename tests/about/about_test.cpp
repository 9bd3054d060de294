/*
 * Checks the about window as the program creates it, then how it behaves when shown, hidden and
 * clicked. The flame's timer is followed through hidden, shown and hidden again, and a click on
 * the flame has to end the modal loop.
 */
#include "about/about.h"

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>

#include "about/flame_widget.h"
#include "support/modal.h"
#include "support/window_test.h"
#include "ui/look.h"

namespace {

class AboutBox : public WindowTest<&Program::fmAbout> {};

TEST_F(AboutBox, HoldsABlueFlameWithTheTitlePictureThatBurnsFromItsFirstFrame) {
    TfmAbout& about = start();
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.windowTitle(), QStringLiteral("О программе"));
    EXPECT_EQ(about.size(), QSize(318, 200));
    EXPECT_TRUE(about.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(about.palette().color(QPalette::Window), look::background());
    EXPECT_EQ(about.font().pixelSize(), 11);
    EXPECT_TRUE(about.font().bold());

    TFlame* flame = about.findChild<TFlame*>(QStringLiteral("Flame1"));
    ASSERT_EQ(flame, about.Flame1);
    EXPECT_EQ(flame->geometry(), QRect(2, 2, 314, 196));
    EXPECT_EQ(flame->FireColor(), TFireColor::FireBlue);
    EXPECT_EQ(flame->Interval(), 20u);
    EXPECT_EQ(flame->BottomRange(), 0);
    EXPECT_FALSE(flame->SolidFlame());
    EXPECT_FALSE(flame->FadeOut());
    EXPECT_TRUE(flame->Enabled());

    // Hidden, its timer sleeps; shown, the fire has burnt all the while.
    EXPECT_FALSE(flame->timerActive());
    // About five ticks of 20 ms fall due while hidden; show() has to make up for them, as the test
    // does not return to the event loop before it reads the heat.
    QTest::qWait(100);
    about.show();
    EXPECT_TRUE(flame->timerActive());
    // The title picture is drawn for the first showing.
    EXPECT_EQ(flame->Image().size(), QSize(315, 195));
    EXPECT_EQ(QColor(flame->Image().pixel(0, 0)), QColor(Qt::black));
    const auto& heat = flame->model().heat();
    // Seeds go to rows 98 and 99, so heat in rows 0 to 97 can only come from a burn.
    EXPECT_TRUE(std::any_of(heat.begin(), heat.begin() + 160 * 98, [](auto v) { return v; }));
    about.hide();
    EXPECT_FALSE(flame->timerActive());
}

TEST_F(AboutBox, AClickOnTheFireClosesIt) {
    TfmAbout& about = start();
    // exec() blocks until the dialog closes, so the click has to be made from the second callback.
    whileModal(
        about, [&] { about.exec(); },
        [&] { QTest::mouseClick(about.Flame1, Qt::LeftButton, {}, QPoint(40, 170)); });
    EXPECT_FALSE(about.isVisible());
    EXPECT_TRUE(about.Flame1->Enabled());
}

}  // namespace
