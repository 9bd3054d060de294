/*
 * Installs itself as an event filter on a widget, which as its parent also deletes it, and calls
 * the handler before the widget sees the release.
 */
#include "app/key_release_filter.h"

#include <QKeyEvent>
#include <QWidget>

KeyReleaseFilter::KeyReleaseFilter(QWidget* watched, std::function<void(int key)> handler)
    : QObject(watched), handler_(std::move(handler)) {
    watched->installEventFilter(this);
}

bool KeyReleaseFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) {
            handler_(key->key());
        }
    }
    // The base returns false, so the widget still gets the event.
    return QObject::eventFilter(watched, event);
}
