#include "ui/flat_style.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include "ui/high_contrast.h"

namespace {

// The edge a shade darker than the face, black in the high-contrast look.
QColor edgeOf(const QColor& face) {
    return high_contrast::isOn() ? QColor(Qt::black) : face.darker(140);
}

// A plain face with a one-pixel edge a shade darker.
void drawFlatPanel(const QRect& rect, const QPalette& palette, QPainter* painter) {
    const QColor face = palette.color(QPalette::Button);
    painter->save();
    painter->fillRect(rect, face);
    painter->setPen(edgeOf(face));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

}  // namespace

FlatStyle::FlatStyle(QStyle* base)
    : QProxyStyle(base ? base : QStyleFactory::create(QApplication::style()->name())) {}

void FlatStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
    // The base style draws a closed list's face as a push button's panel.
    const auto* box = qobject_cast<const QComboBox*>(widget);
    // An editable combo box, and any other widget with such a panel, keeps the base style's
    // drawing.
    if (element == PE_PanelButtonCommand && box && !box->isEditable()) {
        drawFlatPanel(option->rect, option->palette, painter);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FlatStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    if (element != CE_HeaderSection) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // Sections side by side share the edge between them.
    const QColor face = option->palette.color(QPalette::Button);
    painter->save();
    painter->fillRect(option->rect, face);
    painter->setPen(edgeOf(face));
    painter->drawLine(option->rect.topRight(), option->rect.bottomRight());
    painter->drawLine(option->rect.bottomLeft(), option->rect.bottomRight());
    painter->restore();
}

FlatStyle* FlatStyle::shared() {
    // Made at the first call, which needs the application to exist, since the constructor asks for
    // its style.
    static FlatStyle* const style = new FlatStyle;
    return style;
}
