/*
 * Checks the flame as a widget: what it paints, when its timer runs, and how it makes up for time
 * spent hidden. Painting is compared with the frame that the model composes from the same pixels.
 * The timing tests use an interval of 1 ms and count ticks or callbacks, so that running, sleeping
 * and catching up show as numbers.
 */
#include "about/flame_widget.h"

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <stdexcept>

#include "ui/look.h"

namespace {

// Row by row from the top as 0xAARRGGBB; the conversion makes an RGB888 image fully opaque, so
// black becomes 0xff000000.
flame::Picture plainPicture(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    flame::Picture picture{argb.width(), argb.height(), {}};
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            picture.pixels.push_back(argb.pixel(x, y));
        }
    }
    return picture;
}

TEST(FlameWidget, ShowsThePlainFrameAndLeavesTheBottomRangeToTheParent) {
    QWidget parent;
    look::paintWindow(&parent);
    parent.resize(320, 200);
    TFlame flame(&parent);
    // With the animation off, no tick overwrites the pixels set below.
    flame.SetEnabled(false);
    flame.setGeometry(0, 0, 314, 196);
    flame.SetFireColor(TFireColor::FireYellow);
    for (std::size_t i = 0; i < flame.model().pixels().size(); ++i) {
        // Neighbouring columns and rows get different indexes, so a shifted frame shows: row 100,
        // column 50 holds 350, which wraps to 94.
        flame.model().pixels()[i] = static_cast<std::uint8_t>((i / 320) * 3 + (i % 320));
    }
    // Black pixels are holes; red and yellow cover the fire.
    QImage picture(40, 30, QImage::Format_RGB888);
    picture.fill(Qt::black);
    for (int y = 5; y < 25; ++y) {
        for (int x = 0; x < 40; x += 2) {
            picture.setPixelColor(x, y, x % 4 ? QColor(255, 0, 0) : QColor(255, 255, 0));
        }
    }
    flame.SetImage(picture);
    flame.SetBottomRange(20);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));

    const QImage shown = parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::vector<std::uint32_t> expected(320 * 200);
    flame.model().composeRgb(314, 196, plainPicture(picture), expected.data());
    int mismatches = 0;
    // 176 lines are the 196 of the widget less the bottom range of 20.
    for (int t = 0; t < 176; ++t) {
        for (int c = 0; c < 314; ++c) {
            mismatches += shown.pixel(c, t) != expected[static_cast<std::size_t>(320 * t + c)];
        }
    }
    EXPECT_EQ(mismatches, 0);
    // The 40 x 30 picture is centred on (157, 98), so its yellow pixel (0, 5) lands at (137, 88).
    EXPECT_EQ(QColor(shown.pixel(157 - 20, 98 - 15 + 5)), QColor(255, 255, 0));
    for (int t = 176; t < 200; ++t) {
        EXPECT_EQ(QColor(shown.pixel(100, t)), look::background()) << t;
    }
}

TEST(FlameWidget, TicksOnItsTimerSwallowingErrorsAndStopsAtIntervalZero) {
    TFlame flame;
    // Hidden, it sleeps until OnFlame gives it someone to tell.
    EXPECT_FALSE(flame.timerActive());
    int calls = 0;
    flame.SetOnFlame([&](TFlame& sender) {
        EXPECT_EQ(&sender, &flame);
        // Later calls prove that an exception from the handler does not stop the timer.
        if (++calls == 1) {
            throw std::runtime_error("first tick fails");
        }
    });
    EXPECT_TRUE(flame.timerActive());
    flame.SetInterval(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls >= 3; }, 5000));
    EXPECT_EQ(flame.model().heat()[160 * 98 + 80] % 256, 0);

    flame.SetInterval(0);
    EXPECT_FALSE(flame.timerActive());
    const int stopped = calls;
    QTest::qWait(30);
    EXPECT_EQ(calls, stopped);
}

// Counts timer ticks and caught-up ticks alike, since both go through the virtual Tick().
class CountingFlame : public TFlame {
public:
    void Tick() override {
        ++ticks;
        TFlame::Tick();
    }
    int ticks = 0;
};

TEST(FlameWidget, SleepsWhileHiddenAndShowsAFireThatBurntAllAlong) {
    CountingFlame flame;
    flame.SetInterval(1);
    QTest::qWait(250);
    EXPECT_TRUE(flame.Enabled());
    EXPECT_FALSE(flame.timerActive());
    EXPECT_EQ(flame.ticks, 0);

    // At least 250 ticks were missed; the map remembers the last 196.
    flame.show();
    EXPECT_EQ(flame.ticks, flame::kTicksRemembered);
    EXPECT_TRUE(flame.timerActive());
    EXPECT_GT(*std::max_element(flame.model().heat().begin() + 160 * 60,
                                flame.model().heat().begin() + 160 * 61),
              0);
    // Ticks beyond the caught-up ones can only come from the timer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return flame.ticks > flame::kTicksRemembered + 5; }, 5000));

    flame.hide();
    EXPECT_FALSE(flame.timerActive());
    const int ticks = flame.ticks;
    QTest::qWait(30);
    EXPECT_EQ(flame.ticks, ticks);
}

TEST(FlameWidget, AFadeRunsOutWhileHiddenAndAChangeFirstCatchesUp) {
    CountingFlame flame;
    flame.SetInterval(1);
    QTest::qWait(250);
    // The ticks missed before the fade burn as a plain fire.
    flame.SetFadeOut(true);
    EXPECT_EQ(flame.ticks, flame::kTicksRemembered);
    EXPECT_EQ(flame.FadeLevel(), 255);
    QTest::qWait(300);
    flame.show();
    // 300 ms are more than the 256 ticks a fade takes, so it is run to its end and leaves the
    // flame disabled with the timer off.
    EXPECT_EQ(flame.ticks, flame::kTicksRemembered + 256);
    EXPECT_FALSE(flame.Enabled());
    EXPECT_FALSE(flame.FadeOut());
    EXPECT_FALSE(flame.timerActive());
}

TEST(FlameWidget, ClickArrivesWhileTheAnimationIsOff) {
    TFlame flame;
    flame.SetEnabled(false);
    EXPECT_FALSE(flame.timerActive());
    // SetEnabled() is about the animation; the QWidget itself stays enabled, as a disabled widget
    // gets no mouse clicks.
    EXPECT_TRUE(flame.isEnabled());
    flame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&flame));
    int clicks = 0;
    QObject::connect(&flame, &TFlame::clicked, [&] { ++clicks; });
    QTest::mouseClick(&flame, Qt::LeftButton, {}, QPoint(300, 190));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
