#include "about/logic/flame.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace flame {

namespace {

std::uint32_t rgb(unsigned red, unsigned green, unsigned blue) {
    return 0xff000000u | (red << 16) | (green << 8) | blue;
}

// The bytes of w in reverse order; compilers make this one instruction.
std::uint64_t reverseBytes(std::uint64_t w) {
    w = ((w & 0x00ff00ff00ff00ffu) << 8) | ((w >> 8) & 0x00ff00ff00ff00ffu);
    w = ((w & 0x0000ffff0000ffffu) << 16) | ((w >> 16) & 0x0000ffff0000ffffu);
    return (w << 32) | (w >> 32);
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

std::uint64_t FlameModel::ticksToCatchUp(std::uint64_t missed) const {
    // The fading tick at level 0 is the last one: it stops the flame.
    const std::uint64_t needed = fadeOut_ ? std::uint64_t{fadeLevel_} + 1 : kTicksRemembered;
    return std::min(missed, needed);
}

unsigned FlameModel::random(unsigned n) {
    // Lemire's multiply-and-shift with rejection: uniform, and much cheaper
    // than std::uniform_int_distribution, which spends more on its setup
    // than on the draw when it is built afresh for every cell.
    std::uint64_t product = std::uint64_t{random_()} * n;
    auto low = static_cast<std::uint32_t>(product);
    if (low < n) {
        const std::uint32_t threshold = (0u - n) % n;
        while (low < threshold) {
            product = std::uint64_t{random_()} * n;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<unsigned>(product >> 32);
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
        // right. So the 640 offsets up to o hold the row's colours from right
        // to left, each twice, and then again. Stores from there, an odd
        // offset, split cache lines, so the row is stored from o - 640: that
        // offset belongs to the row below, whose pass comes next and rewrites
        // it (the last row puts back what it held), and o is stored alone.
        std::uint8_t* block = pixels + 640 * (99 - y) - 640;
        // The colours from left to right, each twice, then block[0].
        std::array<std::uint16_t, kHeatWidth + 1> doubled;
        for (int x = 0; x < kHeatWidth; ++x) {
            const auto sum = static_cast<std::uint16_t>(cells[x + 159] + cells[x + 160] +
                                                        cells[x + 161] + cells[x + 320]);
            // One less than the quarter, but never below 0.
            const auto s = static_cast<std::uint16_t>(
                std::max(static_cast<std::uint16_t>(sum >> 2), std::uint16_t{1}) - 1);
            cells[x] = s;
            doubled[static_cast<std::size_t>(x)] = static_cast<std::uint16_t>((s & 0xff) * 0x0101);
        }
        doubled[kHeatWidth] = block[0];
        // block[k] is byte 320 - k of doubled, for k from 0 to 319, so eight
        // bytes of the block are eight of doubled in reverse order; the 320
        // after them are the same but for the first.
        const auto* colours = reinterpret_cast<const unsigned char*>(doubled.data());
        // Unrolled, since counting was a third of the loop's instructions.
#pragma GCC unroll 4
        for (int n = 0; n < kImageWidth / 8; ++n) {
            std::uint64_t word;
            std::memcpy(&word, colours + kImageWidth - 7 - 8 * n, sizeof word);
            word = reverseBytes(word);
            std::memcpy(block + 8 * n, &word, sizeof word);
            std::memcpy(block + kImageWidth + 8 * n, &word, sizeof word);
        }
        // That first one, like o, is cell 0's colour.
        const auto first = static_cast<std::uint8_t>(cells[0]);
        block[kImageWidth] = first;
        block[2 * kImageWidth] = first;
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
