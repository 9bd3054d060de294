/*
 * Spares the base style the repeated drawing of an edit box's panel. drawPrimitive first checks
 * that the panel fills its widget and that one opaque colour lies behind it, found by walking up
 * the parents. It then sums up the look in a key, and picture returns the kept pixmap for that key
 * or draws a new one. Whatever fails a check goes to the base style unchanged.
 */
#include "ui/cached_panel_style.h"

#include <optional>

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// A new instance by name, because a proxy style takes ownership of its base and must not take the
// application's own.
QStyle* newApplicationStyle() {
    return QStyleFactory::create(QApplication::style()->name());
}

// A plain widget paints nothing of its own, so what lies behind it shows through.
bool paintsNothing(const QWidget* widget) {
    // An exact comparison, not a test of inheritance: a QLabel is a QWidget too, but it paints.
    return widget->metaObject() == &QWidget::staticMetaObject;
}

// Whether a sibling stacked under child covers part of area (in the parent's coordinates).
bool coveredFromBelow(const QWidget* child, const QRect& area) {
    // Qt lists children from the bottom of the stack up, so the siblings met before child are the
    // ones under it.
    for (const QObject* object : child->parentWidget()->children()) {
        if (object == child) {
            return false;
        }
        const auto* sibling = qobject_cast<const QWidget*>(object);
        if (sibling && !sibling->isWindow() && sibling->isVisible() &&
            sibling->geometry().intersects(area)) {
            return true;
        }
    }
    return false;
}

// The one colour Qt fills behind box before the box paints, if nothing else is drawn there.
std::optional<QColor> plainColourBehind(const QWidget* box) {
    QRect area = box->rect();
    for (const QWidget* widget = box; widget; widget = widget->parentWidget()) {
        if (widget->testAttribute(Qt::WA_StyleSheet) ||
            widget->testAttribute(Qt::WA_TranslucentBackground) ||
            widget->testAttribute(Qt::WA_OpaquePaintEvent) ||
            widget->testAttribute(Qt::WA_NoSystemBackground) || widget->graphicsEffect()) {
            return std::nullopt;
        }
        if (widget->autoFillBackground() || widget->isWindow()) {
            // The nearest widget that fills its background, or else the window, decides. A
            // gradient, a texture or a see-through colour cannot stand as one colour.
            const QBrush& brush = widget->palette().brush(
                widget->autoFillBackground() ? widget->backgroundRole() : QPalette::Window);
            if (brush.style() != Qt::SolidPattern || brush.color().alpha() != 255) {
                return std::nullopt;
            }
            return brush.color();
        }
        if (widget != box && !paintsNothing(widget)) {
            return std::nullopt;
        }
        // Moves the area into the parent's coordinates: a box at (10, 20) in a plain panel at (5,
        // 5) lies at (15, 25) in the panel's parent.
        area.translate(widget->pos());
        if (coveredFromBelow(widget, area)) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

CachedPanelStyle::CachedPanelStyle(QStyle* base)
    : QProxyStyle(base ? base : newApplicationStyle()) {}

void CachedPanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
    if (element != PE_PanelLineEdit || !widget || option->rect != widget->rect() ||
        !painter->transform().isIdentity()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const std::optional<QColor> behind = plainColourBehind(widget);
    if (!behind) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    // Whatever can change the drawn panel belongs in this key; with something left out, a picture
    // made for another look would be shown. The -1 keeps an option without frame data apart from a
    // line width of 0.
    const PictureKey key{option->rect.size(),
                         option->state.toInt(),
                         option->direction,
                         option->palette.cacheKey(),
                         behind->rgba(),
                         painter->device()->devicePixelRatio(),
                         frame ? frame->lineWidth : -1,
                         frame ? frame->features.toInt() : 0U};
    painter->drawPixmap(option->rect.topLeft(), picture(key, *behind, option, widget));
}

const QPixmap& CachedPanelStyle::picture(const PictureKey& key, const QColor& behind,
                                         const QStyleOption* option, const QWidget* widget) const {
    for (const Picture& kept : pictures_) {
        if (kept.key == key) {
            return kept.pixmap;
        }
    }
    // Sized in device pixels: a 100 by 20 box at ratio 2 gets 200 by 40, and the ratio set next
    // lets the style draw in the box's own units.
    QPixmap pixmap(key.size * key.ratio);
    pixmap.setDevicePixelRatio(key.ratio);
    // Filled as Qt fills behind the box, the strokes blend with the same pixels.
    pixmap.fill(behind);
    QPainter onPicture(&pixmap);
    // The base's version by name: a plain drawPrimitive would come back to this class and ask for
    // the same picture again without end.
    QProxyStyle::drawPrimitive(PE_PanelLineEdit, option, &onPicture, widget);
    // The painter must let go of the pixmap before it is moved into the list.
    onPicture.end();
    // The oldest picture goes first, whether or not it was used lately. The reference returned
    // holds only until the next picture is added, so the caller draws from it at once.
    if (pictures_.size() == kPicturesKept) {
        pictures_.erase(pictures_.begin());
    }
    pictures_.push_back({key, std::move(pixmap)});
    return pictures_.back().pixmap;
}

CachedPanelStyle* CachedPanelStyle::shared() {
    static CachedPanelStyle* const style = new CachedPanelStyle;
    return style;
}
