#include "ui/pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>

TEST(ProgramIcon, IsTheShippedSvgAtEverySize) {
    QIcon icon = pictures::programIcon();
    ASSERT_FALSE(icon.isNull());
    // The PNGs rendered at build time, drawn again here from the SVG they came from.
    for (int size : {16, 32, 64, 128}) {
        SCOPED_TRACE(size);
        QImage drawn = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(drawn.size(), QSize(size, size));
        QImageReader reader(QStringLiteral(PARLINO_SOURCE_DIR "/resources/parlino.svg"));
        reader.setScaledSize(QSize(size, size));
        QImage shipped = reader.read().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(drawn, shipped);
        // A blue tile with rounded, see-through corners, a white bubble in the middle.
        EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 0);
        QRgb tile = drawn.pixel(size / 2, size * 3 / 32);
        EXPECT_GT(qBlue(tile), qRed(tile) + 60);
        EXPECT_EQ(drawn.pixel(size * 14 / 32, size * 9 / 32), qRgb(255, 255, 255));
    }
}
