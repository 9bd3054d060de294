/*
 * Switches the whole application between its own colours and a black-on-white look. Turning it on
 * saves each widget's own palette in a dynamic property and puts a high-contrast one over it;
 * turning it off puts the saved palettes back. While it is on, an application-wide event filter
 * treats widgets polished later and palettes set later in the same way. The setting flag marks
 * palette changes made here, so that the filter doesn't save them as a widget's own.
 */
#include "ui/high_contrast.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace high_contrast {
namespace {

const char* const kOwnPalette = "parlinoOwnPalette";

bool on = false;

QPalette common(const QColor& window) {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    QPalette palette(black, white);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::Base, white);
    palette.setColor(QPalette::AlternateBase, white);
    palette.setColor(QPalette::Button, white);
    palette.setColor(QPalette::Light, white);
    palette.setColor(QPalette::Midlight, white);
    palette.setColor(QPalette::ToolTipBase, white);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                      QPalette::ToolTipText, QPalette::Dark, QPalette::Mid, QPalette::Shadow}) {
        palette.setColor(role, black);
    }
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(QPalette::HighlightedText, white);
    palette.setColor(QPalette::Link, QColor(0, 0, 160));
    palette.setColor(QPalette::PlaceholderText, QColor(85, 85, 85));
    const QColor disabled(96, 96, 96);
    // Must follow the loop above: setColor without a group sets the disabled group too, and would
    // turn this grey black.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, disabled);
    }
    return palette;
}

bool fillsItsBackground(const QWidget* widget) {
    return widget->isWindow() || widget->autoFillBackground();
}

// Set from here, not by a window: kept apart from the colours a window gives.
bool setting = false;

void recolour(QWidget* widget) {
    // Saved only once, or a second pass would store the high-contrast palette as the widget's own.
    // A widget without its own palette stores an empty one, which makes it inherit again on
    // restore.
    if (!widget->property(kOwnPalette).isValid()) {
        widget->setProperty(kOwnPalette, widget->testAttribute(Qt::WA_SetPalette)
                                             ? QVariant(widget->palette())
                                             : QVariant(QPalette()));
    }
    // setPalette delivers PaletteChange before it returns, so the flag need only span the call.
    setting = true;
    widget->setPalette(fillsItsBackground(widget) ? windowPalette() : controlPalette());
    setting = false;
}

void restore(QWidget* widget) {
    const QVariant own = widget->property(kOwnPalette);
    if (!own.isValid()) {
        return;
    }
    setting = true;
    widget->setPalette(own.value<QPalette>());
    setting = false;
    // An invalid value removes the property, so the next switch-on saves afresh.
    widget->setProperty(kOwnPalette, QVariant());
}

// Catches the controls a dialog builds when it is first shown, and colours a
// window gives later.
class Follower : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter stays installed after the look is turned off, so it has to check.
        if (!on || !watched->isWidgetType()) {
            return false;
        }
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Polish && !widget->property(kOwnPalette).isValid()) {
            recolour(widget);
        } else if (event->type() == QEvent::PaletteChange && !setting &&
                   widget->testAttribute(Qt::WA_SetPalette)) {
            // WA_SetPalette rules out merely inherited changes. The new colours replace the saved
            // ones, and restore() will bring them back.
            widget->setProperty(kOwnPalette, QVariant(widget->palette()));
            recolour(widget);
        }
        return false;
    }
};

}  // namespace

QPalette windowPalette() {
    return common(Qt::white);
}

QPalette controlPalette() {
    return common(Qt::black);
}

bool isOn() {
    return on;
}

void apply(bool wanted) {
    static QPalette ownApplicationPalette;
    static Follower* follower = nullptr;
    if (wanted == on) {
        return;
    }
    on = wanted;
    if (on) {
        if (!follower) {
            follower = new Follower;
            follower->setParent(qApp);
            qApp->installEventFilter(follower);
        }
        // Taken before the application palette is replaced below.
        ownApplicationPalette = QApplication::palette();
    }
    setting = true;
    QApplication::setPalette(on ? windowPalette() : ownApplicationPalette);
    setting = false;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (on) {
            recolour(widget);
        } else {
            restore(widget);
        }
    }
}

}  // namespace high_contrast
