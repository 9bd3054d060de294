/*
 * Speaks by showing a hidden one-pixel widget whose accessible name is the text, then hiding it
 * with its window.
 */
#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>

namespace {

QAccessibleInterface* announcerFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("Announcer") && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(announcerFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("announcer"));
    setGeometry(0, 0, 1, 1);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    window()->installEventFilter(this);
}

void Announcer::announce(const QString& text) {
    // Hiding first makes the show() below a real change from hidden to shown, even for two words
    // in a row. An empty text just leaves it hidden.
    hide();
    setAccessibleName(text);
    if (!text.isEmpty() && window()->isVisible()) {
        show();
    }
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    // An explicit hide, since a child hidden only through its window would reappear with it.
    if (event->type() == QEvent::Hide && watched == window()) {
        hide();
    }
    return QWidget::eventFilter(watched, event);
}
