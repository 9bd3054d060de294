/*
 * Gives a tool button the keyboard, hint and screen reader behaviour of a push button. Enter,
 * bound shortcuts and the accessible press action all end in click(), so whatever is connected to
 * clicked runs the same way for each. The constructor registers the accessible factory, which
 * wraps a button when Qt asks for its interface. The bound keys are kept to build the hint, and
 * the focus ring is painted over the style's own drawing.
 */
#include "ui/flat_button.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QShortcut>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include "ui/look.h"

namespace {

// A push button to a screen reader, pressed by its action, and the dialog's
// default where Enter presses it; Qt's own tool button knows no default.
class FlatButtonAccessible : public QAccessibleWidget {
public:
    explicit FlatButtonAccessible(FlatButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }

    // A name set on the widget wins; otherwise the caption serves without its mnemonic mark, so
    // "&Send" is read as "Send".
    QString text(QAccessible::Text t) const override {
        QString said = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && said.isEmpty()) {
            said = button()->text();
            said.remove(QLatin1Char('&'));
        }
        return said;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        s.checkable = button()->isCheckable();
        s.checked = button()->isChecked();
        s.defaultButton = button()->isDefaultButton();
        return s;
    }

    // A disabled button offers no actions; doAction checks again, as a client may act on a list it
    // fetched earlier.
    QStringList actionNames() const override {
        if (!widget()->isEnabled()) {
            return {};
        }
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            if (widget()->isEnabled()) {
                button()->click();
            }
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    FlatButton* button() const { return static_cast<FlatButton*>(widget()); }
};

QAccessibleInterface* flatButtonFactory(const QString& key, QObject* object) {
    // The key is a class name from the object's meta-object chain, which is what makes the cast
    // below valid.
    if (key == QLatin1String("FlatButton")) {
        return new FlatButtonAccessible(static_cast<FlatButton*>(object));
    }
    return nullptr;
}

}  // namespace

FlatButton::FlatButton(QWidget* parent) : QToolButton(parent) {
    // A static local runs this once, however many buttons are made; a second factory would only
    // repeat the first.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(flatButtonFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::TabFocus);
}

// Call this once for a button: each call adds a shortcut, and the earlier one keeps its keys.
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
    // Without bound keys a hint set elsewhere stays as it is. With them it is caption and first
    // key, such as "Send (F5)".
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
    // Enter on the number pad carries KeypadModifier, so that one is masked out; Enter with Ctrl,
    // Shift or Alt goes to the base class.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        // An accepted key does not travel on to the dialog, which could press its default button
        // as well.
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
        QPen ring(look::focusMarkOn(palette().color(QPalette::Button)), 2);
        ring.setJoinStyle(Qt::MiterJoin);
        painter.setPen(ring);
        painter.setBrush(Qt::NoBrush);
        // The pen is centred on the line, so an inset of 1 keeps its 2 pixels inside: on a button
        // 100 wide the right side runs at 99 and covers 98 to 100.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}
