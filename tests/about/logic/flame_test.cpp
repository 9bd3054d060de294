/*
 * Checks the flame's model without a window: heat map, palette, fade, timer and composed frames.
 * The model runs against a fake host that records its timer and paint requests. Heat enters at the
 * bottom rows 98 and 99, rises as the cells above average it, and is written as 2 x 2 blocks to a
 * 320 x 200 index image that is mirrored and stored bottom row first. The palette turns indexes
 * into colours only when a frame is composed.
 */
#include "about/logic/flame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>

namespace {

using flame::FlameModel;
using flame::kHeatWidth;
using flame::kImageWidth;

// Stands in for the window's timer and painting. Setting fail makes startTimer() refuse, which the
// model reports as an exception; starts counts refused calls too.
class FakeHost : public flame::FlameHost {
public:
    void stopTimer() override {
        ++stops;
        active = false;
    }
    bool startTimer(unsigned milliseconds) override {
        ++starts;
        if (fail) {
            return false;
        }
        active = true;
        period = milliseconds;
        return true;
    }
    void paint() override { ++paints; }

    bool fail = false;
    bool active = false;
    unsigned period = 0;
    int starts = 0;
    int stops = 0;
    int paints = 0;
};

std::uint16_t cell(const FlameModel& m, int x, int y) {
    return m.heat()[static_cast<std::size_t>(kHeatWidth * y + x)];
}

std::set<unsigned> rowValues(const FlameModel& m, int y, int from = 0, int to = kHeatWidth - 1) {
    std::set<unsigned> values;
    for (int x = from; x <= to; ++x) {
        values.insert(cell(m, x, y));
    }
    return values;
}

std::vector<std::uint16_t> row(const FlameModel& m, int y) {
    auto begin = m.heat().begin() + kHeatWidth * y;
    return {begin, begin + kHeatWidth};
}

class Flame : public ::testing::Test {
protected:
    // Declared before the model, whose constructor already starts the timer on it and which keeps
    // using it.
    FakeHost host;
    FlameModel model{host, 12345};
};

TEST_F(Flame, StartsBlackAndRunningAtTwentyMilliseconds) {
    EXPECT_TRUE(
        std::all_of(model.heat().begin(), model.heat().end(), [](auto v) { return v == 0; }));
    EXPECT_TRUE(
        std::all_of(model.pixels().begin(), model.pixels().end(), [](auto v) { return v == 0; }));
    EXPECT_EQ(model.fadeLevel(), 255);
    EXPECT_EQ(model.fireColor(), TFireColor::FireRed);
    EXPECT_EQ(model.palette(), flame::buildPalette(TFireColor::FireRed));
    EXPECT_TRUE(model.enabled());
    EXPECT_FALSE(model.fadeOut());
    EXPECT_FALSE(model.solidFlame());
    EXPECT_EQ(model.bottomRange(), 0);
    EXPECT_TRUE(host.active);
    EXPECT_EQ(host.period, 20u);
    EXPECT_EQ(host.starts, 1);
}

// Only columns 10 to 149 are seeded, each with 0 or 256. A cell of row 97 sums three cells of row
// 98 and one of row 99, divides by 4 and subtracts 1 unless the result is 0: one, two or three hot
// neighbours give 63, 127 or 191.
TEST_F(Flame, FirstTickSeedsRow98AndBurnsRow97) {
    model.tick();
    EXPECT_EQ(rowValues(model, 98, 10, 149), (std::set<unsigned>{0, 256}));
    EXPECT_EQ(rowValues(model, 98, 0, 9), std::set<unsigned>{0});
    EXPECT_EQ(rowValues(model, 98, 150, 159), std::set<unsigned>{0});
    EXPECT_EQ(rowValues(model, 99), std::set<unsigned>{0});
    std::set<unsigned> row97 = rowValues(model, 97);
    EXPECT_TRUE(std::includes(std::set<unsigned>{0, 63, 127, 191}.begin(),
                              std::set<unsigned>{0, 63, 127, 191}.end(), row97.begin(),
                              row97.end()));
    EXPECT_GT(row97.size(), 1u);
    EXPECT_EQ(host.paints, 1);
}

TEST_F(Flame, NormalFlameNeverHeatsRow99AndStaysBelow256) {
    for (int i = 0; i < 300; ++i) {
        model.tick();
    }
    EXPECT_EQ(rowValues(model, 99), std::set<unsigned>{0});
    for (int y = 0; y < 98; ++y) {
        // The average of four values up to 256 is at most 256, and burning takes 1 off, so 255 is
        // the limit.
        EXPECT_LE(*rowValues(model, y).rbegin(), 255u) << "row " << y;
    }
    // Heat has risen to the top half of the map.
    EXPECT_GT(*rowValues(model, 60).rbegin(), 0u);
}

TEST_F(Flame, SolidFlameSeedsOneOfTheBottomRowsAtRandom) {
    model.setSolidFlame(true);
    int seeded98 = 0, seeded99 = 0;
    for (int i = 0; i < 40; ++i) {
        auto before98 = row(model, 98), before99 = row(model, 99);
        model.tick();
        const bool changed98 = row(model, 98) != before98;
        const bool changed99 = row(model, 99) != before99;
        EXPECT_NE(changed98, changed99) << "tick " << i;
        seeded98 += changed98;
        seeded99 += changed99;
    }
    EXPECT_GT(seeded98, 0);
    EXPECT_GT(seeded99, 0);
    EXPECT_EQ(rowValues(model, 99, 10, 149), (std::set<unsigned>{0, 256}));
}

// Each tick lowers the level by one. 255 ticks take it from 255 to 0 with the flame still running;
// the next tick ends the fade, switches the flame off and sets the level back to 255.
TEST_F(Flame, FadeOutStopsAfterExactly256TicksThenBurnsAgainWhenEnabled) {
    for (int i = 0; i < 50; ++i) {
        model.tick();
    }
    model.setFadeOut(true);
    EXPECT_EQ(model.fadeLevel(), 255);
    for (int i = 0; i < 255; ++i) {
        const unsigned level = model.fadeLevel();
        const auto before98 = row(model, 98);
        model.tick();
        // R(2) + R(level) is at most level.
        const int seeded = row(model, 98) != before98 ? 98 : 99;
        // Only the row seeded in this tick is bound by the level; the other can still hold older,
        // hotter seeds.
        EXPECT_LE(*rowValues(model, seeded, 10, 149).rbegin(), level) << "tick " << i;
    }
    EXPECT_TRUE(model.enabled());
    EXPECT_TRUE(model.fadeOut());
    EXPECT_EQ(model.fadeLevel(), 0);
    EXPECT_TRUE(host.active);

    model.tick();
    EXPECT_FALSE(model.enabled());
    EXPECT_FALSE(model.fadeOut());
    EXPECT_EQ(model.fadeLevel(), 255);
    EXPECT_FALSE(host.active);

    model.setEnabled(true);
    EXPECT_TRUE(host.active);
    model.tick();
    EXPECT_EQ(rowValues(model, 98, 10, 149), (std::set<unsigned>{0, 256}));
}

TEST_F(Flame, ClearingFadeOutRestoresTheFadeLevel) {
    model.setFadeOut(true);
    for (int i = 0; i < 10; ++i) {
        model.tick();
    }
    EXPECT_EQ(model.fadeLevel(), 245);
    model.setFadeOut(true);
    EXPECT_EQ(model.fadeLevel(), 245);
    model.setFadeOut(false);
    EXPECT_EQ(model.fadeLevel(), 255);
}

// The timer needs both an enabled flame and an interval above 0; setting one without the other
// starts nothing.
TEST_F(Flame, TimerRunsOnlyWithAnIntervalAndEnabled) {
    model.setInterval(0);
    EXPECT_FALSE(host.active);
    model.setEnabled(false);
    model.setEnabled(true);
    EXPECT_FALSE(host.active);
    model.setInterval(35);
    EXPECT_TRUE(host.active);
    EXPECT_EQ(host.period, 35u);
    model.setEnabled(false);
    EXPECT_FALSE(host.active);
    model.setInterval(40);
    EXPECT_FALSE(host.active);
}

// An equal value must leave the host alone; a real change costs one stop and one start.
TEST_F(Flame, SettingTheCurrentValueDoesNotRestartTheTimer) {
    const int starts = host.starts, stops = host.stops;
    model.setInterval(20);
    model.setEnabled(true);
    EXPECT_EQ(host.starts, starts);
    EXPECT_EQ(host.stops, stops);
    model.setInterval(21);
    EXPECT_EQ(host.starts, starts + 1);
    EXPECT_EQ(host.stops, stops + 1);
}

TEST(FlameTimer, NoTimerRaisesNoTimersWhereverTheFlameShouldRun) {
    FakeHost host;
    host.fail = true;
    try {
        FlameModel model(host, 1);
        FAIL() << "created without a timer";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "No timers");
    }

    host.fail = false;
    FlameModel model(host, 1);
    model.setEnabled(false);
    host.fail = true;
    EXPECT_THROW(model.setEnabled(true), std::runtime_error);
    model.setInterval(0);  // the flame should not run: nothing to start
    // The throw shows that the failed setEnabled(true) left the flame enabled: on a disabled one,
    // setting an interval starts nothing.
    EXPECT_THROW(model.setInterval(10), std::runtime_error);
}

struct PaletteCase {
    TFireColor colour;
    // Entries 32, 96, 160 and 224, as 0xRRGGBB.
    std::uint32_t at32, at96, at160, at224;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// PaletteCase; a failure then names the colour instead of dumping bytes.
void PrintTo(const PaletteCase& c, std::ostream* os) {
    *os << "colour " << static_cast<int>(c.colour);
}

class PaletteTable : public ::testing::TestWithParam<PaletteCase> {};

// The palette has four quarters of 64 entries, sampled here at their middles. Channels rise by 4
// per entry, so they reach 4 * 32 = 0x80 half-way and 4 * 63 = 0xfc at the end. For FireRed, red
// rises first, then green, then blue, and the samples in the last quarter are 0xfcfcfc.
TEST_P(PaletteTable, RunsFromBlackThroughItsColourTo252) {
    const PaletteCase& c = GetParam();
    const flame::Palette p = flame::buildPalette(c.colour);
    EXPECT_EQ(p[0], 0xff000000u);
    EXPECT_EQ(p[255], 0xfffcfcfcu);
    EXPECT_EQ(p[32], 0xff000000u | c.at32);
    EXPECT_EQ(p[96], 0xff000000u | c.at96);
    EXPECT_EQ(p[160], 0xff000000u | c.at160);
    EXPECT_EQ(p[224], 0xfffcfcfcu);
    EXPECT_EQ(c.at224, 0xfcfcfcu);
    for (std::uint32_t entry : p) {
        EXPECT_EQ(entry >> 24, 0xffu);
        for (int shift : {0, 8, 16}) {
            EXPECT_EQ((entry >> shift) % 4, 0u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Colours, PaletteTable,
    ::testing::Values(PaletteCase{TFireColor::FireRed, 0x800000, 0xfc8000, 0xfcfc80, 0xfcfcfc},
                      PaletteCase{TFireColor::FireGreen, 0x008000, 0x80fc00, 0xfcfc80, 0xfcfcfc},
                      PaletteCase{TFireColor::FireBlue, 0x000080, 0x0080fc, 0x80fcfc, 0xfcfcfc},
                      PaletteCase{TFireColor::FireDeepPurple, 0x800080, 0xfc80fc, 0xfcfcfc,
                                  0xfcfcfc},
                      PaletteCase{TFireColor::FireCyan, 0x008080, 0x00fcfc, 0x80fcfc, 0xfcfcfc},
                      PaletteCase{TFireColor::FireYellow, 0x808000, 0xfcfc00, 0xfcfc80, 0xfcfcfc}));

TEST(FlamePalette, BlueSecondQuarterRisesInGreenOnly) {
    const flame::Palette p = flame::buildPalette(TFireColor::FireBlue);
    for (std::uint32_t k = 0; k < 64; ++k) {
        // For k = 10 green is 40, or 0x28, giving 0xff0028fc.
        EXPECT_EQ(p[64 + k], 0xff0000fcu | (4 * k) << 8) << k;
    }
}

TEST_F(Flame, ChangingTheColourKeepsHeatAndPixels) {
    for (int i = 0; i < 30; ++i) {
        model.tick();
    }
    const flame::HeatMap heat = model.heat();
    const flame::Pixels pixels = model.pixels();
    const int paints = host.paints;
    model.setFireColor(TFireColor::FireBlue);
    EXPECT_EQ(model.palette(), flame::buildPalette(TFireColor::FireBlue));
    EXPECT_EQ(model.heat(), heat);
    EXPECT_EQ(model.pixels(), pixels);
    EXPECT_EQ(host.paints, paints + 1);
}

// A new map built from the old one, indexes running on through the map.
void referenceBurn(const flame::HeatMap& old, flame::HeatMap& heat, flame::Pixels& pixels) {
    heat = old;
    // Rows 98 and 99 are not burnt; they feed the rows above. Offsets 159 to 161 are the three
    // cells below and 320 the one two rows down. At column 0, offset 159 is column 159 of the same
    // row.
    for (int i = 0; i < kHeatWidth * 98; ++i) {
        // The sum wraps at 16 bits before the division: four cells of 65535 add up to 262140,
        // which becomes 65532 and then 16383.
        unsigned s =
            static_cast<std::uint16_t>(old[i + 159] + old[i + 160] + old[i + 161] + old[i + 320]) /
            4;
        s = s == 0 ? 0 : s - 1;
        heat[i] = static_cast<std::uint16_t>(s);
        const int x = i % kHeatWidth, y = i / kHeatWidth;
        // Each cell fills a block mirrored in both directions: column 80 of row 97 gives o = 1280
        // - 160 = 1120, which is image row 3, column 160; the other offsets are column 159 beside
        // it and the same two columns in row 2. At x = 0, o - 1 lies at the end of the previous
        // image row.
        const int o = 640 * (99 - y) - 2 * x;
        for (int offset : {o - 1, o, o - 321, o - 320}) {
            pixels[offset] = static_cast<std::uint8_t>(s);
        }
    }
}

// Burning in place works because each cell reads only cells further on in the map, which a pass in
// ascending order has not yet overwritten.
TEST(FlameBurn, OnePassInPlaceEqualsTwoBuffersOnRandomHeat) {
    FakeHost host;
    FlameModel model(host, 7);
    std::mt19937 random(99);
    for (int round = 0; round < 5; ++round) {
        // Any 16-bit heat, so that sums also wrap as they would in 16 bits.
        for (auto& v : model.heat()) {
            v = static_cast<std::uint16_t>(round < 3 ? random() % 257 : random());
        }
        std::fill(model.pixels().begin(), model.pixels().end(), std::uint8_t{0xAA});
        flame::HeatMap expectedHeat{};
        flame::Pixels expectedPixels = model.pixels();
        referenceBurn(model.heat(), expectedHeat, expectedPixels);
        model.burn();
        ASSERT_EQ(model.heat(), expectedHeat) << "round " << round;
        ASSERT_EQ(model.pixels(), expectedPixels) << "round " << round;
    }
    // The blocks never reach the image's two bottom rows nor its top row.
    for (int c = 0; c < kImageWidth; ++c) {
        EXPECT_EQ(model.pixels()[c], 0xAA);
        EXPECT_EQ(model.pixels()[kImageWidth + c], 0xAA);
        EXPECT_EQ(model.pixels()[kImageWidth * 199 + c], 0xAA);
    }
}

TEST(FlameBurn, EachCellPaintsAMirroredTwoByTwoBlock) {
    FakeHost host;
    FlameModel model(host, 7);
    // A lone hot cell in row 98 column 80 warms row 97 at columns 79 to 81.
    model.heat()[kHeatWidth * 98 + 80] = 256;
    model.burn();
    EXPECT_EQ(cell(model, 79, 97), 63);
    EXPECT_EQ(cell(model, 80, 97), 63);
    EXPECT_EQ(cell(model, 81, 97), 63);
    // Two rows up, only the column itself.
    EXPECT_EQ(cell(model, 80, 96), 63);
    EXPECT_EQ(rowValues(model, 96, 0, 79), std::set<unsigned>{0});
    EXPECT_EQ(rowValues(model, 96, 81, 159), std::set<unsigned>{0});
    // Cell (80, 97) fills image rows 2 and 3, columns 159 and 160.
    const auto px = [&](int c, int r) { return model.pixels()[kImageWidth * r + c]; };
    for (int r : {2, 3}) {
        // Cells 81, 80 and 79 paint columns 157-158, 159-160 and 161-162: mirrored, the higher
        // column lies further left.
        for (int c : {157, 158, 159, 160, 161, 162}) {
            EXPECT_EQ(px(c, r), 63) << c << "," << r;
        }
        EXPECT_EQ(px(156, r), 0);
        EXPECT_EQ(px(163, r), 0);
    }
}

TEST(FlamePaint, ShowsTheBottomRowsOfTheImageWithThePictureCentred) {
    FakeHost host;
    FlameModel model(host, 7);
    model.setFireColor(TFireColor::FireBlue);
    // Row r of the image holds index r, so a line shows which row it came from.
    for (int r = 0; r < 200; ++r) {
        std::fill_n(model.pixels().begin() + kImageWidth * r, kImageWidth,
                    static_cast<std::uint8_t>(r));
    }
    const int W = 314, H = 196;
    std::vector<std::uint8_t> indices(kImageWidth * 200, 0xEE);
    model.composeIndices(W, H, indices.data(), kImageWidth);
    EXPECT_EQ(indices[0], H - 1);
    EXPECT_EQ(indices[kImageWidth * 195 + 313], 0);
    EXPECT_EQ(indices[kImageWidth * 100 + 10], H - 1 - 100);
    EXPECT_EQ(indices[314], 0xEE);  // beyond the control's width

    // A 4 x 2 picture: black on the left half, red and yellow on the right.
    flame::Picture picture{4,
                           2,
                           {0xff000000, 0xff000000, 0xffff0000, 0xffffff00,  //
                            0xff000000, 0xff000000, 0xffff0000, 0xffffff00}};
    std::vector<std::uint32_t> frame(kImageWidth * 200);
    model.composeRgb(W, H, picture, frame.data());
    const flame::Point at = flame::pictureOrigin(W, H, 4, 2);
    EXPECT_EQ(at.x, 155);
    EXPECT_EQ(at.y, 97);
    const auto px = [&](int c, int t) { return frame[kImageWidth * t + c]; };
    EXPECT_EQ(px(155, 97), model.palette()[H - 1 - 97]);
    EXPECT_EQ(px(156, 98), model.palette()[H - 1 - 98]);
    EXPECT_EQ(px(157, 97), 0xffff0000u);
    EXPECT_EQ(px(158, 98), 0xffffff00u);
    EXPECT_EQ(px(159, 97), model.palette()[H - 1 - 97]);
}

// The area is capped at 320 x 200, and the height less the bottom range stops at 0: 10 lines less
// 20 give 0, not -10.
TEST(FlamePaint, PaintedAreaLeavesOutTheBottomRangeAndStaysInTheFrame) {
    EXPECT_EQ(flame::paintedArea(320, 200, 20).height, 180);
    EXPECT_EQ(flame::paintedArea(320, 200, 20).width, 320);
    EXPECT_EQ(flame::paintedArea(640, 480, 0).width, 320);
    EXPECT_EQ(flame::paintedArea(640, 480, 0).height, 200);
    EXPECT_EQ(flame::paintedArea(100, 10, 20).height, 0);

    FakeHost host;
    FlameModel model(host, 7);
    model.setBottomRange(250);
    EXPECT_EQ(model.bottomRange(), 199);
    // Pictures larger than the frame and controls larger than the image stay in bounds.
    model.setBottomRange(0);
    flame::Picture big{400, 300, std::vector<std::uint32_t>(400 * 300, 0xffffffff)};
    std::vector<std::uint32_t> frame(kImageWidth * 200);
    model.composeRgb(700, 500, big, frame.data());
    EXPECT_EQ(frame[kImageWidth * 100 + 150], 0xffffffffu);
    EXPECT_EQ(frame[kImageWidth * 99 + 150], 0xff000000u);
    std::vector<std::uint8_t> indices(kImageWidth * 200);
    model.composeIndices(700, 500, indices.data(), kImageWidth);
}

}  // namespace

TEST(FlameCatchUp, AnyMapTickedAsOftenAsItRemembersIsTheMapOfAFireThatAlwaysBurnt) {
    // Same seed, so both draw the same heat; one starts from a map of noise.
    FakeHost host;
    FlameModel burnt(host, 3), fresh(host, 3);
    std::mt19937 noise(11);
    std::generate_n(burnt.heat().begin(), kHeatWidth * 98,
                    [&] { return static_cast<std::uint16_t>(noise()); });
    // kTicksRemembered is 196, two ticks for each of the 98 burnt rows. That is enough: columns 1
    // to 159 depend on rows further down only, and column 0 also reads column 159 of its own row,
    // which takes one tick more. So the noise is driven out row by row from the bottom.
    for (int i = 0; i < flame::kTicksRemembered; ++i) {
        burnt.tick();
        fresh.tick();
    }
    EXPECT_GT(*rowValues(fresh, 80).rbegin(), 0u);
    EXPECT_EQ(burnt.heat(), fresh.heat());
    EXPECT_EQ(burnt.pixels(), fresh.pixels());
}

// A burn can skip ticks beyond 196, since the map keeps no trace of them. A fade cannot, because
// its level counts each tick: from level 255 it runs all 256, and after 250 ticks, at level 5, the
// 6 that remain, unless fewer were missed.
TEST_F(Flame, CatchingUpRunsEveryTickOfAFadeButOfABurnNoMoreThanTheMapRemembers) {
    EXPECT_EQ(model.ticksToCatchUp(0), 0u);
    EXPECT_EQ(model.ticksToCatchUp(150), 150u);
    EXPECT_EQ(model.ticksToCatchUp(1'000'000), 196u);
    model.setFadeOut(true);
    EXPECT_EQ(model.ticksToCatchUp(1'000'000), 256u);
    for (int i = 0; i < 250; ++i) {
        model.tick();
    }
    EXPECT_EQ(model.ticksToCatchUp(1'000'000), 6u);
    EXPECT_EQ(model.ticksToCatchUp(3), 3u);
    for (int i = 0; i < 6; ++i) {
        model.tick();
    }
    EXPECT_FALSE(model.enabled());
}
