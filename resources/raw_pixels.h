#pragma once

#include <QFile>
#include <QImage>
#include <QString>

// Writes an image as the program embeds it: premultiplied ARGB32 words, row after
// row, in the byte order of the machine that builds, read without decoding.
inline bool saveRawPixels(const QImage& image, const QString& path) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    const qint64 row = qint64(pixels.width()) * 4;
    for (int y = 0; y < pixels.height(); ++y) {
        if (file.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), row) != row) {
            return false;
        }
    }
    return file.flush();
}
