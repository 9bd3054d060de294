#include "ui/flat_button.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include "ui/look.h"

FlatButton::FlatButton(QWidget* parent) : QToolButton(parent) {
    setFocusPolicy(Qt::TabFocus);
}

void FlatButton::bindKeys(const QList<QKeySequence>& keys) {
    keys_ = keys;
    auto* shortcut = new QShortcut(this);
    shortcut->setKeys(keys);
    shortcut->setContext(Qt::WindowShortcut);
    // Straight to click(): a shortcut of the button's own would press it a
    // moment later, after the user may have typed on.
    connect(shortcut, &QShortcut::activated, this, [this] {
        if (isEnabled() && isVisible()) {
            click();
        }
    });
    updateHint();
}

void FlatButton::setCaption(const QString& caption) {
    setText(caption);
    updateHint();
}

void FlatButton::updateHint() {
    if (keys_.isEmpty()) {
        return;
    }
    setToolTip(
        QStringLiteral("%1 (%2)").arg(text(), keys_.first().toString(QKeySequence::NativeText)));
}

bool FlatButton::event(QEvent* event) {
    // The caption may have changed since ("Остановить" while a send runs).
    if (event->type() == QEvent::ToolTip) {
        updateHint();
    }
    return QToolButton::event(event);
}

void FlatButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        event->accept();
        return;
    }
    QToolButton::keyPressEvent(event);
}

void FlatButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The style's own dotted focus frame is all but invisible on the blue.
    option.state &= ~QStyle::State_HasFocus;
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    if (hasFocus()) {
        QPen ring(look::focusRing(), 2);
        ring.setJoinStyle(Qt::MiterJoin);
        painter.setPen(ring);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}
