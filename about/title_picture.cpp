/*
 * Draws the still image laid over the fire and supplies its lines as plain strings. titleTexts is
 * the one source of the wording, so the picture and the accessible name the About box joins from
 * it agree. titlePicture takes the strings by index, so their order must match the drawing steps.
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
    // Pixel sizes, unlike point sizes, do not grow with the screen's DPI, so the text keeps to the
    // fixed rectangles it is drawn in.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace

QStringList titleTexts() {
    return {
        QStringLiteral("Parlino"),
        QCoreApplication::translate("TitlePicture", "SMS с вашего компьютера"),
        QCoreApplication::translate("TitlePicture", "Версия %1").arg(QLatin1String(kVersion)),
        QCoreApplication::translate("TitlePicture", "Программа: команда Parlino"),
        QCoreApplication::translate("TitlePicture", "Огонь и картинка — своими руками"),
        QCoreApplication::translate("TitlePicture", "Щёлкните по огню, чтобы закрыть"),
    };
}

QImage titlePicture() {
    const QStringList texts = titleTexts();
    QImage picture(315, 195, QImage::Format_RGB888);
    // Pure black is what the fire shows through.
    picture.fill(Qt::black);
    QPainter p(&picture);
    // Smoothed edges blend into dark shades that are not pure black, so they stay opaque over the
    // fire.
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor red(230, 30, 20);
    const QColor yellow(255, 220, 40);

    p.setFont(titleFont(52, true));
    p.setPen(red);
    p.drawText(QRect(0, 14, 315, 64), Qt::AlignCenter, texts[0]);

    p.setFont(titleFont(14, true));
    p.setPen(yellow);
    p.drawText(QRect(0, 76, 315, 20), Qt::AlignCenter, texts[1]);
    p.drawText(QRect(0, 98, 315, 20), Qt::AlignCenter, texts[2]);

    p.setFont(titleFont(12, true));
    p.setPen(red);
    p.drawText(QRect(0, 134, 315, 18), Qt::AlignCenter, texts[3]);
    p.setPen(yellow);
    p.drawText(QRect(0, 152, 315, 18), Qt::AlignCenter, texts[4]);
    p.drawText(QRect(0, 170, 315, 18), Qt::AlignCenter, texts[5]);
    return picture;
}
