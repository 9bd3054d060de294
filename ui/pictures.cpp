#include "ui/pictures.h"

#include <QPainter>
#include <QPainterPath>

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

QIcon programIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(58, 110, 165));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    p.setBrush(Qt::white);
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(5, 6, 22, 15), 4, 4);
    bubble.moveTo(9, 20);
    bubble.lineTo(8, 27);
    bubble.lineTo(15, 20);
    p.drawPath(bubble);
    p.setPen(QPen(QColor(58, 110, 165), 2));
    for (int x : {11, 16, 21}) {
        p.drawPoint(x, 13);
    }
    return QIcon(pixmap);
}

}  // namespace pictures
