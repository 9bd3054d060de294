#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

// The colour that the fire runs through on its way from black to white.
enum class TFireColor : std::uint8_t {
    FireRed = 0,
    FireGreen = 1,
    FireBlue = 2,
    FireDeepPurple = 3,
    FireCyan = 4,
    FireYellow = 5,
};

// The fire without a window: a heat map that rises and cools, the 8-bit
// image it colours, and the palette that turns indexes into colours.
namespace flame {

inline constexpr int kImageWidth = 320;
inline constexpr int kImageHeight = 200;
inline constexpr int kHeatWidth = 160;
inline constexpr int kHeatHeight = 100;
inline constexpr int kFirstSeededColumn = 10;
inline constexpr int kLastSeededColumn = 149;
inline constexpr std::uint8_t kMaxBottomRange = 199;
// Row y after a tick depends on rows y + 1 and y + 2, and on its own cell 159
// (that is, on the rows below it), as they were a tick before; so the map
// keeps no heat older than this many ticks, and any map, ticked that often,
// is the map a fire that had always burnt would show.
inline constexpr int kTicksRemembered = 2 * (kHeatHeight - 2);

// 0xffRRGGBB, as Qt's colour tables hold them.
using Palette = std::array<std::uint32_t, 256>;
// 160 x 100 cells, row by row, row 0 at the top.
using HeatMap = std::array<std::uint16_t, kHeatWidth * kHeatHeight>;
// 320 x 200 palette indexes, bottom row first.
using Pixels = std::array<std::uint8_t, kImageWidth * kImageHeight>;

Palette buildPalette(TFireColor colour);

// What the flame needs around it: a repeating timer and a way to show itself.
class FlameHost {
public:
    virtual ~FlameHost() = default;
    virtual void stopTimer() = 0;
    // False when the system has no timer to give.
    virtual bool startTimer(unsigned milliseconds) = 0;
    virtual void paint() = 0;
};

// A picture drawn over the fire, 0xffRRGGBB row by row from the top; its
// pure black pixels are transparent.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// The part of the control that a frame covers: never more than the frame,
// and without the bottom range.
struct Area {
    int width = 0;
    int height = 0;
};
Area paintedArea(int width, int height, int bottomRange);

// Top-left corner of a picture centred on a control, each half rounded toward zero.
struct Point {
    int x = 0;
    int y = 0;
};
Point pictureOrigin(int width, int height, int pictureWidth, int pictureHeight);

class FlameModel {
public:
    // Starts the timer at once through host (which must outlive the model);
    // throws std::runtime_error("No timers") when it cannot.
    explicit FlameModel(FlameHost& host, std::uint32_t seed = std::random_device{}());
    ~FlameModel();
    FlameModel(const FlameModel&) = delete;
    FlameModel& operator=(const FlameModel&) = delete;

    TFireColor fireColor() const { return fireColor_; }
    void setFireColor(TFireColor colour);
    unsigned interval() const { return interval_; }
    void setInterval(std::uint16_t milliseconds);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool fadeOut() const { return fadeOut_; }
    void setFadeOut(bool fadeOut);
    bool solidFlame() const { return solidFlame_; }
    void setSolidFlame(bool solid) { solidFlame_ = solid; }
    int bottomRange() const { return bottomRange_; }
    // Values above 199 are held at 199.
    void setBottomRange(int lines);
    std::uint8_t fadeLevel() const { return fadeLevel_; }

    void updateTimer();
    // How many of `missed` ticks must run so that the fire looks as though
    // it had run them all: every tick of a fade, which ends after a set
    // count, but of a plain burn no more than the map remembers.
    std::uint64_t ticksToCatchUp(std::uint64_t missed) const;
    // One animation step: seed the bottom rows, then burn.
    void tick();
    void seedRow(int row);
    void seedFadeRow(int row);
    // Cools and raises the heat by one step in place and colours the image.
    void burn();

    const Palette& palette() const { return palette_; }
    const HeatMap& heat() const { return *heat_; }
    HeatMap& heat() { return *heat_; }
    const Pixels& pixels() const { return *pixels_; }
    Pixels& pixels() { return *pixels_; }

    // The frame's palette indexes for a control of width x height: line t
    // from the top of the painted area, column c, at dst[t * stride + c].
    void composeIndices(int width, int height, std::uint8_t* dst, std::size_t stride) const;
    // The whole frame in colour, 320 x 200 from the top, picture drawn over it.
    // Only paintedArea(width, height, bottomRange()) of it reaches the screen.
    void composeRgb(int width, int height, const Picture& picture, std::uint32_t* dst) const;

private:
    unsigned random(unsigned n);

    FlameHost& host_;
    std::mt19937 random_;
    std::uint8_t fadeLevel_ = 255;
    TFireColor fireColor_ = TFireColor::FireRed;
    bool fadeOut_ = false;
    bool enabled_ = true;
    std::uint16_t interval_ = 20;
    Palette palette_;
    std::unique_ptr<HeatMap> heat_;
    std::unique_ptr<Pixels> pixels_;
    std::uint8_t bottomRange_ = 0;
    bool solidFlame_ = false;
};

}  // namespace flame
