#include "ui/pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QResource>

namespace pictures {

namespace {

// Premultiplied ARGB32 words as the build wrote them; a null image where the
// resource is not that. The image reads the bytes where they lie, in the
// program's own pages: a PNG would have every image plug-in looked up before
// its decoding.
QImage embedded(const QString& path, const QSize& size) {
    const QResource pixels(path);
    const qsizetype bytes = qsizetype(size.width()) * size.height() * 4;
    if (size.isEmpty() || pixels.compressionAlgorithm() != QResource::NoCompression ||
        pixels.size() != bytes) {
        return {};
    }
    return QImage(pixels.data(), size.width(), size.height(), size.width() * 4,
                  QImage::Format_ARGB32_Premultiplied);
}

QList<QImage> readProgramIcon() {
    QList<QImage> images;
    const QDir folder(QStringLiteral(":/icons"));
    for (const QString& name : folder.entryList(QDir::Files)) {
        // Named by the side of the square, as "16.argb".
        const int side = QFileInfo(name).baseName().toInt();
        if (QImage image = embedded(folder.filePath(name), QSize(side, side)); !image.isNull()) {
            images.append(image);
        }
    }
    return images;
}

}  // namespace

QPixmap telephone() {
    return drawn(QStringLiteral("telephone"), QSize(73, 113));
}

QPixmap drawn(const QString& name, const QSize& size) {
    return QPixmap::fromImage(embedded(QStringLiteral(":/pictures/%1.argb").arg(name), size));
}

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
