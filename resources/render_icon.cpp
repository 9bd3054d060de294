// Renders the program's SVG icon as PNG files, which the program embeds as its window
// icon and the icon theme installs, so the menu shows the window's picture.
// Usage: render_icon <svg> <size> <png> [<size> <png>]...

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: %s <svg> <size> <png> [<size> <png>]...\n", argv[0]);
        return 2;
    }
    for (int i = 2; i + 1 < argc; i += 2) {
        int size = QString::fromLocal8Bit(argv[i]).toInt();
        QImageReader reader(QString::fromLocal8Bit(argv[1]));
        reader.setScaledSize(QSize(size, size));
        QImage image = reader.read();
        if (image.isNull() || size <= 0 || !image.save(QString::fromLocal8Bit(argv[i + 1]))) {
            std::fprintf(stderr, "%s: cannot render %s at %s: %s\n", argv[0], argv[1], argv[i],
                         qPrintable(reader.errorString()));
            return 1;
        }
    }
    return 0;
}
