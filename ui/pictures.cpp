#include "ui/pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QResource>

namespace pictures {

QPixmap telephone(const QSize& size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / 73.0, size.height() / 113.0);
    // A mobile handset: body, screen, keypad and aerial.
    p.setPen(QPen(QColor(20, 20, 30), 2));
    p.setBrush(QColor(40, 40, 52));
    p.drawRoundedRect(QRectF(14, 14, 45, 95), 9, 9);
    p.drawRect(QRectF(46, 2, 6, 14));
    p.setBrush(QColor(150, 200, 150));
    p.drawRoundedRect(QRectF(20, 24, 33, 26), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 210, 220));
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) {
            p.drawEllipse(QRectF(21 + col * 11, 58 + row * 11, 8, 7));
        }
    }
    return pixmap;
}

namespace {

// Rendered from resources/parlino.svg at build time as raw premultiplied pixels: an SVG
// here would load Qt's SVG renderer at start, and a PNG would have every image plug-in
// looked up before its decoding.
QList<QImage> readProgramIcon() {
    QList<QImage> images;
    const QDir folder(QStringLiteral(":/icons"));
    for (const QString& name : folder.entryList(QDir::Files)) {
        // Named by the side of the square, as "16.argb".
        const int size = QFileInfo(name).baseName().toInt();
        const QResource pixels(folder.filePath(name));
        const qsizetype bytes = qsizetype(size) * size * 4;
        if (size <= 0 || pixels.compressionAlgorithm() != QResource::NoCompression ||
            pixels.size() != bytes) {
            continue;
        }
        // The image reads the resource's bytes where they lie, in the program's own pages.
        images.append(
            QImage(pixels.data(), size, size, size * 4, QImage::Format_ARGB32_Premultiplied));
    }
    return images;
}

}  // namespace

QIcon programIcon() {
    // Read once: the application, the main window and its tray icon each ask for it.
    static const QList<QImage> images = readProgramIcon();
    QIcon icon;
    for (const QImage& image : images) {
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace pictures
