#include "about/logic/flame.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace flame {

namespace {

std::uint32_t rgb(unsigned red, unsigned green, unsigned blue) {
    return 0xff000000u | (red << 16) | (green << 8) | blue;
}

}  // namespace

Palette buildPalette(TFireColor colour) {
    Palette palette{};
    for (unsigned k = 0; k < 256; ++k) {
        // Three ramps, each 0 to 63, that rise one after the other.
        const unsigned a = std::min(k, 63u);
        const unsigned b = k < 64 ? 0 : std::min(k - 64, 63u);
        const unsigned c = k < 128 ? 0 : std::min(k - 128, 63u);
        const unsigned A = 4 * a, B = 4 * b, C = 4 * c;
        switch (colour) {
            case TFireColor::FireRed:
                palette[k] = rgb(A, B, C);
                break;
            case TFireColor::FireGreen:
                palette[k] = rgb(B, A, C);
                break;
            case TFireColor::FireBlue:
                palette[k] = rgb(C, B, A);
                break;
            case TFireColor::FireDeepPurple:
                palette[k] = rgb(A, B, A);
                break;
            case TFireColor::FireCyan:
                palette[k] = rgb(C, A, A);
                break;
            case TFireColor::FireYellow:
                palette[k] = rgb(A, A, C);
                break;
        }
    }
    return palette;
}

Area paintedArea(int width, int height, int bottomRange) {
    const int w = std::clamp(width, 0, kImageWidth);
    const int h = std::clamp(std::min(height - bottomRange, kImageHeight), 0, kImageHeight);
    return {w, h};
}

Point pictureOrigin(int width, int height, int pictureWidth, int pictureHeight) {
    return {width / 2 - pictureWidth / 2, height / 2 - pictureHeight / 2};
}

FlameModel::FlameModel(FlameHost& host, std::uint32_t seed)
    : host_(host),
      random_(seed),
      palette_(buildPalette(fireColor_)),
      heat_(std::make_unique<HeatMap>()),
      pixels_(std::make_unique<Pixels>()) {
    updateTimer();
}

FlameModel::~FlameModel() {
    host_.stopTimer();
}

void FlameModel::setFireColor(TFireColor colour) {
    fireColor_ = colour;
    palette_ = buildPalette(colour);
    host_.paint();
}

void FlameModel::setInterval(std::uint16_t milliseconds) {
    if (milliseconds != interval_) {
        interval_ = milliseconds;
        updateTimer();
    }
}

void FlameModel::setEnabled(bool enabled) {
    if (enabled != enabled_) {
        enabled_ = enabled;
        updateTimer();
    }
}

void FlameModel::setFadeOut(bool fadeOut) {
    fadeOut_ = fadeOut;
    if (!fadeOut) {
        fadeLevel_ = 255;
    }
    host_.paint();
}

void FlameModel::setBottomRange(int lines) {
    bottomRange_ = static_cast<std::uint8_t>(std::clamp(lines, 0, int{kMaxBottomRange}));
    host_.paint();
}

void FlameModel::updateTimer() {
    host_.stopTimer();
    if (interval_ != 0 && enabled_ && !host_.startTimer(interval_)) {
        throw std::runtime_error("No timers");
    }
}

unsigned FlameModel::random(unsigned n) {
    if (n == 0) {
        return 0;
    }
    return std::uniform_int_distribution<unsigned>(0, n - 1)(random_);
}

void FlameModel::tick() {
    if (fadeOut_) {
        seedFadeRow(98 + static_cast<int>(random(2)));
    } else if (solidFlame_) {
        seedRow(98 + static_cast<int>(random(2)));
    } else {
        seedRow(98);
    }
    burn();
}

void FlameModel::seedRow(int row) {
    std::uint16_t* cells = heat_->data() + kHeatWidth * row;
    for (int x = kFirstSeededColumn; x <= kLastSeededColumn; ++x) {
        cells[x] = static_cast<std::uint16_t>(256 * random(2));
    }
}

void FlameModel::seedFadeRow(int row) {
    std::uint16_t* cells = heat_->data() + kHeatWidth * row;
    for (int x = kFirstSeededColumn; x <= kLastSeededColumn; ++x) {
        cells[x] = static_cast<std::uint16_t>(random(2) + random(fadeLevel_));
    }
    if (fadeLevel_ > 0) {
        --fadeLevel_;
        return;
    }
    setEnabled(false);
    setFadeOut(false);
    fadeLevel_ = 255;
    host_.paint();
}

void FlameModel::burn() {
    std::uint16_t* heat = heat_->data();
    std::uint8_t* pixels = pixels_->data();
    // Every cell reads only cells at least 159 after it, which the pass has
    // not rewritten yet, so one pass in place equals building a new map from
    // the old one. The largest index read is 160 * 97 + 159 + 320 = 15999, the
    // last cell; the pixel offsets run from 641 (y 97, x 159) to 63360 (y 0, x 0).
    for (int y = 0; y < kHeatHeight - 2; ++y) {
        std::uint16_t* cells = heat + kHeatWidth * y;
        // Cell x colours offsets o - 2x - 1 and o - 2x, and the same 320
        // lower, with o = 640 * (99 - y): a 2 x 2 block, mirrored left to
        // right. So the 320 offsets up to o hold every cell of the row twice,
        // from right to left, and so do the 320 below them.
        std::array<std::uint16_t, kHeatWidth> pairs;
        for (int x = 0; x < kHeatWidth; ++x) {
            unsigned s = static_cast<std::uint16_t>(cells[x + 159] + cells[x + 160] +
                                                    cells[x + 161] + cells[x + 320]);
            s >>= 2;
            if (s != 0) {
                --s;
            }
            cells[x] = static_cast<std::uint16_t>(s);
            pairs[static_cast<std::size_t>(kHeatWidth - 1 - x)] =
                static_cast<std::uint16_t>((s & 0xff) * 0x0101);
        }
        std::uint8_t* upper = pixels + 640 * (99 - y) - 319;
        std::uint8_t* lower = upper - 320;
        for (std::size_t m = 0; m < pairs.size(); ++m) {
            std::memcpy(upper + 2 * m, &pairs[m], 2);
            std::memcpy(lower + 2 * m, &pairs[m], 2);
        }
    }
    host_.paint();
}

void FlameModel::composeIndices(int width, int height, std::uint8_t* dst,
                                std::size_t stride) const {
    const Area area = paintedArea(width, height, bottomRange_);
    // A control taller than the image shows the image's top at its top.
    const int shown = std::clamp(height, 0, kImageHeight);
    for (int t = 0; t < area.height; ++t) {
        const std::uint8_t* row = pixels_->data() + kImageWidth * (shown - 1 - t);
        std::copy(row, row + area.width, dst + stride * static_cast<std::size_t>(t));
    }
}

void FlameModel::composeRgb(int width, int height, const Picture& picture,
                            std::uint32_t* dst) const {
    std::fill(dst, dst + kImageWidth * kImageHeight, palette_[0]);
    const Area area = paintedArea(width, height, bottomRange_);
    const int shown = std::clamp(height, 0, kImageHeight);
    for (int t = 0; t < area.height; ++t) {
        const std::uint8_t* row = pixels_->data() + kImageWidth * (shown - 1 - t);
        std::uint32_t* out = dst + kImageWidth * t;
        for (int c = 0; c < area.width; ++c) {
            out[c] = palette_[row[c]];
        }
    }
    const Point origin = pictureOrigin(width, height, picture.width, picture.height);
    for (int py = 0; py < picture.height; ++py) {
        const int t = origin.y + py;
        if (t < 0 || t >= area.height) {
            continue;
        }
        for (int px = 0; px < picture.width; ++px) {
            const int c = origin.x + px;
            const std::uint32_t colour =
                picture
                    .pixels[static_cast<std::size_t>(py) * static_cast<std::size_t>(picture.width) +
                            static_cast<std::size_t>(px)];
            if (c >= 0 && c < area.width && (colour & 0xffffffu) != 0) {
                dst[kImageWidth * t + c] = colour;
            }
        }
    }
}

}  // namespace flame
