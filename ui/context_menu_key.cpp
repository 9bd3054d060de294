/*
 * Turns Shift+F10 into the context menu event that the focused control would get from the
 * keyboard. One filter on the application sees each key press, and menuPoint picks the spot for
 * the event that is then sent to the control.
 */
#include "ui/context_menu_key.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>

namespace {

// Where the focused control's menu opens, in its own coordinates.
QPoint menuPoint(QWidget* control) {
    if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
        // With no current item the rectangle is invalid and the caret is tried next.
        const QRect item = view->visualRect(view->currentIndex());
        if (item.isValid()) {
            return view->viewport()->mapTo(view, item.center());
        }
    }
    const QRect caret = control->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    if (caret.isValid()) {
        return caret.center();
    }
    return control->rect().center();
}

}  // namespace

void ContextMenuKey::install() {
    static ContextMenuKey* filter = [] {
        auto* made = new ContextMenuKey(qApp);
        qApp->installEventFilter(made);
        return made;
    }();
    Q_UNUSED(filter);
}

bool ContextMenuKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    QWidget* focused = QApplication::focusWidget();
    // A key passed on to a parent comes through this filter again; only its delivery to the
    // focused control counts.
    if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier || !focused ||
        watched != focused) {
        return false;
    }
    const QPoint at = menuPoint(focused);
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, focused->mapToGlobal(at),
                           key->modifiers());
    QApplication::sendEvent(focused, &menu);
    // The key press ends here, whether or not the control showed a menu.
    return true;
}
