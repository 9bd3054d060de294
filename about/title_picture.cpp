/*
 * Draws centred lines of text from top to bottom on a black picture, with one painter whose font
 * and pen stay in force until changed. Positions are fixed pixel rectangles, and text too large
 * for its rectangle is clipped.
 */
#include "about/title_picture.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>

#include "ui/look.h"

namespace {

// Kept in step with the project's version in CMakeLists.txt.
constexpr const char* kVersion = "0.1.0";

QFont titleFont(int pixelSize, bool bold) {
    QFont font = look::applicationFont();
    // Pixels, not points, so that the text keeps its proportion to the fixed rectangles whatever
    // the display's density.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace

QImage titlePicture() {
    QImage picture(315, 195, QImage::Format_RGB888);
    // Pure black is what the fire shows through.
    picture.fill(Qt::black);
    QPainter p(&picture);
    // Smoothed edges blend into the black as dark shades; those that are not pure black hide the
    // fire behind them.
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor red(230, 30, 20);
    const QColor yellow(255, 220, 40);

    p.setFont(titleFont(52, true));
    p.setPen(red);
    p.drawText(QRect(0, 14, 315, 64), Qt::AlignCenter, QStringLiteral("Parlino"));

    p.setFont(titleFont(14, true));
    p.setPen(yellow);
    p.drawText(QRect(0, 76, 315, 20), Qt::AlignCenter,
               QCoreApplication::translate("TitlePicture", "SMS с вашего компьютера"));
    p.drawText(
        QRect(0, 98, 315, 20), Qt::AlignCenter,
        QCoreApplication::translate("TitlePicture", "Версия %1").arg(QLatin1String(kVersion)));

    p.setFont(titleFont(12, true));
    p.setPen(red);
    p.drawText(QRect(0, 134, 315, 18), Qt::AlignCenter,
               QCoreApplication::translate("TitlePicture", "Программа: команда Parlino"));
    p.setPen(yellow);
    p.drawText(QRect(0, 152, 315, 18), Qt::AlignCenter,
               QCoreApplication::translate("TitlePicture", "Огонь и картинка — своими руками"));
    p.drawText(QRect(0, 170, 315, 18), Qt::AlignCenter,
               QCoreApplication::translate("TitlePicture", "Щёлкните по огню, чтобы закрыть"));
    return picture;
}
