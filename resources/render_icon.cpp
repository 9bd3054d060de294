// Renders the program's SVG icon as PNG files, which the icon theme installs, and as
// raw pixels, which the program embeds as its window icon: premultiplied ARGB32 words
// in the byte order of the machine that builds, read without decoding.
// Usage: render_icon <svg> <size> <file.png|file.argb> [<size> <file>]...

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>

#include "resources/raw_pixels.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: %s <svg> <size> <file.png|file.argb> [<size> <file>]...\n",
                     argv[0]);
        return 2;
    }
    for (int i = 2; i + 1 < argc; i += 2) {
        int size = QString::fromLocal8Bit(argv[i]).toInt();
        const QString out = QString::fromLocal8Bit(argv[i + 1]);
        QImageReader reader(QString::fromLocal8Bit(argv[1]));
        reader.setScaledSize(QSize(size, size));
        QImage image = reader.read();
        const bool saved =
            !image.isNull() && size > 0 &&
            (out.endsWith(QLatin1String(".argb")) ? saveRawPixels(image, out) : image.save(out));
        if (!saved) {
            std::fprintf(stderr, "%s: cannot render %s at %s: %s\n", argv[0], argv[1], argv[i],
                         qPrintable(reader.errorString()));
            return 1;
        }
    }
    return 0;
}
