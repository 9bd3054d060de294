/*
 * Checks the pictures built into the program: the icon against the SVG it comes from, and the
 * button pictures and the telephone for their size and for having something drawn on them. The
 * icon is compared pixel by pixel, while for the others a count of pixels that are not fully
 * transparent is enough to tell a picture from an empty one.
 */
#include "ui/pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <utility>

#include "ui/button_icons.h"

TEST(ProgramIcon, IsTheShippedSvgAtEverySize) {
    QIcon icon = pictures::programIcon();
    ASSERT_FALSE(icon.isNull());
    // The PNGs rendered at build time, drawn again here from the SVG they came from.
    for (int size : {16, 32, 64, 128}) {
        SCOPED_TRACE(size);
        QImage drawn = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(drawn.size(), QSize(size, size));
        QImageReader reader(QStringLiteral(PARLINO_SOURCE_DIR "/resources/parlino.svg"));
        // Set before read(), so the SVG is drawn at this size and not scaled afterwards. Both
        // images are brought to one format, as QImage compares pixels only between images of the
        // same format.
        reader.setScaledSize(QSize(size, size));
        QImage shipped = reader.read().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(drawn, shipped);
        // A blue tile with rounded, see-through corners, a white bubble in the middle.
        EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 0);
        // The points are given in 32nds of the side, so they move with the size: at 32 the tile is
        // sampled at (16, 3) and the bubble at (14, 9), at 64 at (32, 6) and (28, 18).
        QRgb tile = drawn.pixel(size / 2, size * 3 / 32);
        EXPECT_GT(qBlue(tile), qRed(tile) + 60);
        EXPECT_EQ(drawn.pixel(size * 14 / 32, size * 9 / 32), qRgb(255, 255, 255));
    }
}

namespace {

// Pixels that something was drawn on.
int drawnPixels(const QImage& image) {
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A comparison adds 1 or 0; even a faintly opaque pixel counts.
            drawn += qAlpha(image.pixel(x, y)) > 0;
        }
    }
    return drawn;
}

}  // namespace

TEST(Pictures, EveryPictureIsEmbeddedAtItsSize) {
    const std::pair<const char*, QIcon (*)()> buttons[] = {
        {"open", buttonIcons::open},
        {"save", buttonIcons::save},
        {"transliterate", buttonIcons::transliterate},
        {"settings", buttonIcons::settings},
        {"help", buttonIcons::help},
        {"about", buttonIcons::about},
        {"phoneBook", buttonIcons::phoneBook},
        {"send", buttonIcons::send},
        {"ok", buttonIcons::ok},
        {"cancel", buttonIcons::cancel},
        {"add", buttonIcons::add},
        {"remove", buttonIcons::remove},
        {"edit", buttonIcons::edit},
        {"search", buttonIcons::search},
        {"exit", buttonIcons::exit},
    };
    for (const auto& [name, icon] : buttons) {
        SCOPED_TRACE(name);
        const QList<QSize> sizes = icon().availableSizes();
        // One size exactly: an icon whose picture is not found has none, and the comparison fails.
        ASSERT_EQ(sizes, QList<QSize>{QSize(16, 16)});
        EXPECT_GT(drawnPixels(icon().pixmap(16).toImage()), 16);
    }
    const QImage telephone = pictures::telephone().toImage();
    ASSERT_EQ(telephone.size(), QSize(73, 113));
    // At least a third of the area must be drawn: more than 2749 of 8249 pixels.
    EXPECT_GT(drawnPixels(telephone), 73 * 113 / 3);
}
