// Draws the pictures of the program's buttons and its telephone, as raw pixels
// that the program embeds: at start it then paints none of them.
// Usage: draw_pictures <folder> <name>...; writes <folder>/<name>.argb for each.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>
#include <map>

#include "resources/raw_pixels.h"

namespace {

QImage drawnAt(const QSize& size, const std::function<void(QPainter&)>& draw) {
    // A new QImage holds undefined pixels, so it is cleared to transparent before anything is
    // drawn. What the drawing leaves uncovered stays transparent in the button.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return image;
}

// A button's picture, 16 pixels square.
QImage drawn(const std::function<void(QPainter&)>& draw) {
    return drawnAt(QSize(16, 16), draw);
}

// Round caps matter beyond looks: a single point drawn with this pen comes out as a round dot as
// wide as the pen, which the marks in help and about rely on.
QPen pen(const QColor& colour, qreal width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

const QColor kOutline(40, 40, 48);
const QColor kBlue(40, 100, 200);
const QColor kGreen(30, 150, 60);

// A round badge with a white mark on it.
void badge(QPainter& p, const std::function<void(QPainter&)>& mark) {
    p.setPen(pen(kOutline.lighter(150), 1));
    p.setBrush(kBlue);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    // The mark inherits a white pen 2 wide and no brush, so an open path is stroked as a line and
    // not filled in.
    p.setPen(pen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    mark(p);
}

QImage open() {
    return drawn([](QPainter& p) {
        p.setPen(pen(kOutline, 1));
        p.setBrush(QColor(220, 180, 70));
        p.drawPolygon(QPolygonF({{1, 3}, {6, 3}, {7.5, 4.5}, {14, 4.5}, {14, 13}, {1, 13}}));
        p.setBrush(QColor(250, 215, 110));
        // The front is drawn over the back and shares its bottom edge, from 1 to 14. Its top edge
        // runs from 3 to 15.5, which makes it lean to the right like an open folder.
        p.drawPolygon(QPolygonF({{3, 7}, {15.5, 7}, {14, 13}, {1, 13}}));
    });
}

QImage save() {
    return drawn([](QPainter& p) {
        p.setPen(pen(kOutline, 1));
        p.setBrush(kBlue);
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
        p.setBrush(Qt::white);
        // The white label touches the top edge of the disk and the grey one the bottom edge: 9.5 +
        // 5 = 14.5, where the body ends too.
        p.drawRect(QRectF(4, 1.5, 8, 5));
        p.setBrush(QColor(200, 200, 210));
        p.drawRect(QRectF(4, 9.5, 8, 5));
    });
}

QImage transliterate() {
    return drawn([](QPainter& p) {
        // Two arrows turning into each other.
        p.setPen(pen(kGreen, 2));
        // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. The
        // arcs cover 30 to 180 and 210 to 360 degrees, leaving two gaps of 30 degrees.
        p.drawArc(QRectF(2.5, 2.5, 11, 11), 30 * 16, 150 * 16);
        p.drawArc(QRectF(2.5, 2.5, 11, 11), 210 * 16, 150 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(kGreen);
        p.drawPolygon(QPolygonF({{10.5, 1}, {15, 5.5}, {9.5, 6.5}}));
        // This head is the first one turned half round the centre (8, 8): the corner (10.5, 1)
        // becomes (5.5, 15). Move one and the other has to follow.
        p.drawPolygon(QPolygonF({{5.5, 15}, {1, 10.5}, {6.5, 9.5}}));
    });
}

QImage settings() {
    return drawn([](QPainter& p) {
        // Three sliders.
        for (int i = 0; i < 3; ++i) {
            // The lines lie at y = 3.5, 8 and 12.5, with the knobs at x = 5, 10 and 7.
            const qreal y = 3.5 + 4.5 * i;
            const qreal knob = i == 1 ? 10 : (i == 0 ? 5 : 7);
            p.setPen(pen(kOutline, 1.5));
            p.drawLine(QPointF(1.5, y), QPointF(14.5, y));
            p.setPen(pen(kOutline, 1));
            p.setBrush(QColor(230, 230, 235));
            // The knob is a square of 4 centred on its line; the middle one spans 8 to 12 across
            // and 6 to 10 down. Drawn after the line, it hides the part beneath.
            p.drawRect(QRectF(knob - 2, y - 2, 4, 4));
        }
    });
}

QImage help() {
    return drawn([](QPainter& p) {
        badge(p, [](QPainter& q) {
            QPainterPath hook;
            hook.moveTo(5.5, 6);
            // Two curves make the question mark: the first arches from (5.5, 6) over to (10.5, 6),
            // the second bends back to the middle at (8, 10). The point below is its dot.
            hook.cubicTo(5.5, 3, 10.5, 3, 10.5, 6);
            hook.cubicTo(10.5, 8, 8, 8, 8, 10);
            q.drawPath(hook);
            q.drawPoint(QPointF(8, 12.5));
        });
    });
}

QImage about() {
    return drawn([](QPainter& p) {
        badge(p, [](QPainter& q) {
            // The dot and the stem share x = 8, the middle of the badge, and form the letter i.
            q.drawPoint(QPointF(8, 4.5));
            q.drawLine(QPointF(8, 7.5), QPointF(8, 12));
        });
    });
}

QImage phoneBook() {
    return drawn([](QPainter& p) {
        p.setPen(pen(kOutline, 1));
        p.setBrush(QColor(170, 60, 50));
        p.drawRoundedRect(QRectF(2.5, 1.5, 11, 13), 1, 1);
        p.setBrush(QColor(245, 240, 225));
        p.drawRect(QRectF(5.5, 3.5, 6, 4));
        p.setPen(pen(QColor(245, 240, 225), 1));
        for (qreal y : {3.0, 6.0, 9.0, 12.0}) {
            // Each short line crosses the cover's left edge at x = 2.5, one pixel to either side,
            // like the rings of a binding.
            p.drawLine(QPointF(1.5, y), QPointF(3.5, y));
        }
    });
}

QImage send() {
    return drawn([](QPainter& p) {
        p.setPen(pen(kOutline, 1));
        p.setBrush(kGreen);
        // The arrow is symmetric about y = 8: the shaft reaches 2.5 to either side and the head 6,
        // with the tip at x = 14.5.
        p.drawPolygon(
            QPolygonF({{1.5, 5.5}, {8, 5.5}, {8, 2}, {14.5, 8}, {8, 14}, {8, 10.5}, {1.5, 10.5}}));
    });
}

QImage ok() {
    return drawn([](QPainter& p) {
        p.setPen(pen(kGreen, 2.5));
        // One polyline rather than two lines, so the tick's corner gets the pen's round join.
        p.drawPolyline(QPolygonF({{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}}));
    });
}

QImage cancel() {
    return drawn([](QPainter& p) {
        p.setPen(pen(QColor(200, 40, 40), 2.5));
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    });
}

QImage add() {
    return drawn([](QPainter& p) {
        p.setPen(pen(kGreen, 3));
        p.drawLine(QPointF(8, 2.5), QPointF(8, 13.5));
        p.drawLine(QPointF(2.5, 8), QPointF(13.5, 8));
    });
}

QImage remove() {
    return drawn([](QPainter& p) {
        // A waste bin.
        p.setPen(pen(kOutline, 1));
        p.setBrush(QColor(190, 195, 205));
        // The bin narrows from 9 wide at the top to 7 at the bottom; the lid's lower edge, 2.5 +
        // 2, meets its top at 4.5.
        p.drawPolygon(QPolygonF({{3.5, 4.5}, {12.5, 4.5}, {11.5, 14.5}, {4.5, 14.5}}));
        p.drawRect(QRectF(2, 2.5, 12, 2));
        p.drawLine(QPointF(6.5, 7), QPointF(6.5, 12.5));
        p.drawLine(QPointF(9.5, 7), QPointF(9.5, 12.5));
    });
}

QImage edit() {
    return drawn([](QPainter& p) {
        // A pencil.
        p.setPen(pen(kOutline, 1));
        p.setBrush(QColor(240, 190, 60));
        p.drawPolygon(QPolygonF({{11, 1.5}, {14.5, 5}, {5.5, 14}, {2, 14}, {2, 10.5}}));
        p.setBrush(QColor(230, 120, 120));
        // The eraser repeats the pencil's two upper corners and goes 1.5 down and left along both
        // long sides, so it covers the end of the shaft exactly. A change to those corners has to
        // be made in both polygons.
        p.drawPolygon(QPolygonF({{11, 1.5}, {14.5, 5}, {13, 6.5}, {9.5, 3}}));
    });
}

QImage search() {
    return drawn([](QPainter& p) {
        p.setPen(pen(kOutline, 3));
        // The handle goes first, so that the lens, drawn after it, covers the handle's round inner
        // end.
        p.drawLine(QPointF(10, 10), QPointF(14, 14));
        p.setPen(pen(kOutline, 1.5));
        p.setBrush(QColor(200, 225, 250));
        p.drawEllipse(QRectF(1.5, 1.5, 9.5, 9.5));
    });
}

QImage exit() {
    return drawn([](QPainter& p) {
        // An open door.
        p.setPen(pen(kOutline, 1));
        p.setBrush(QColor(150, 100, 60));
        p.drawRect(QRectF(3.5, 1.5, 9, 13));
        p.setBrush(QColor(200, 150, 90));
        // The leaf hangs on the frame's left edge at x = 3.5. Its free edge at 9.5 ends at 15.5,
        // one pixel below the frame, which makes it seem to swing forward, and the frame shows to
        // its right up to 12.5.
        p.drawPolygon(QPolygonF({{3.5, 1.5}, {9.5, 3.5}, {9.5, 15.5}, {3.5, 14.5}}));
        p.setBrush(kOutline);
        p.drawEllipse(QRectF(7.2, 8.5, 1.5, 1.5));
    });
}

// A mobile handset: body, screen, keypad and aerial, as big as the main window's
// box for it.
QImage telephone() {
    return drawnAt(QSize(73, 113), [](QPainter& p) {
        p.setPen(QPen(QColor(20, 20, 30), 2));
        p.setBrush(QColor(40, 40, 52));
        p.drawRoundedRect(QRectF(14, 14, 45, 95), 9, 9);
        // The aerial ends at y = 16, two pixels inside the body that starts at 14, so no gap shows
        // between them.
        p.drawRect(QRectF(46, 2, 6, 14));
        p.setBrush(QColor(150, 200, 150));
        p.drawRoundedRect(QRectF(20, 24, 33, 26), 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 210, 220));
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 3; ++col) {
                // Keys stand 11 apart both ways. The last one, row 3 and column 2, starts at (43,
                // 91) and ends at (51, 98), within the body, which ends at (59, 109).
                p.drawEllipse(QRectF(21 + col * 11, 58 + row * 11, 8, 7));
            }
        }
    });
}

// Maps each name accepted on the command line to the function that draws it; the table is built on
// the first call. A new picture needs an entry here to be found. Inside this namespace names such
// as remove and exit mean the drawing functions, not those of the C library.
const std::map<QString, QImage (*)()>& pictures() {
    static const std::map<QString, QImage (*)()> all{
        {QStringLiteral("open"), open},
        {QStringLiteral("save"), save},
        {QStringLiteral("transliterate"), transliterate},
        {QStringLiteral("settings"), settings},
        {QStringLiteral("help"), help},
        {QStringLiteral("about"), about},
        {QStringLiteral("phone_book"), phoneBook},
        {QStringLiteral("send"), send},
        {QStringLiteral("ok"), ok},
        {QStringLiteral("cancel"), cancel},
        {QStringLiteral("add"), add},
        {QStringLiteral("remove"), remove},
        {QStringLiteral("edit"), edit},
        {QStringLiteral("search"), search},
        {QStringLiteral("exit"), exit},
        {QStringLiteral("telephone"), telephone},
    };
    return all;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt takes the options it knows out of argc and argv here, so the count is checked afterwards.
    QGuiApplication app(argc, argv);
    // The program's name, the folder and at least one picture make three.
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <folder> <name>...\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        // Pictures are handled in the order given, and the first failure ends the run with 1;
        // those written before it stay. Wrong usage ends with 2 instead.
        const auto found = pictures().find(name);
        if (found == pictures().end()) {
            std::fprintf(stderr, "%s: no picture named %s\n", argv[0], argv[i]);
            return 1;
        }
        // The picture is drawn only now, once its name is known: folder out and name ok give
        // out/ok.argb.
        if (!saveRawPixels(found->second(), folder + '/' + name + QStringLiteral(".argb"))) {
            std::fprintf(stderr, "%s: cannot write %s into %s\n", argv[0], argv[i], argv[1]);
            return 1;
        }
    }
    return 0;
}
