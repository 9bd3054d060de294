#include "ui/focus_marks.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include "ui/flat_button.h"
#include "ui/look.h"

namespace {

// A box's ring: one pixel over its edge in the colour that stands out from
// the edge, two over its face in the one that stands out from the face. A
// caption's: three round it, on what shows behind.
constexpr int kOuterWidth = 1;
constexpr int kRingWidth = 3;

// The control that shows the focus of focused: an editable list's edit field
// belongs to the list.
QWidget* markedControl(QWidget* focused) {
    if (!focused || qobject_cast<FlatButton*>(focused) || qobject_cast<QMenu*>(focused) ||
        focused->window()->windowType() == Qt::Popup) {
        return nullptr;
    }
    QWidget* parent = focused->parentWidget();
    if (qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent)) {
        return parent;
    }
    return focused;
}

bool isBox(const QWidget* control) {
    return qobject_cast<const QLineEdit*>(control) ||
           qobject_cast<const QAbstractScrollArea*>(control) ||
           qobject_cast<const QAbstractSpinBox*>(control) ||
           qobject_cast<const QComboBox*>(control) || qobject_cast<const QPushButton*>(control);
}

// The colour Qt fills behind control: that of the nearest one that fills its own.
QColor behind(const QWidget* control) {
    for (const QWidget* widget = control->parentWidget(); widget; widget = widget->parentWidget()) {
        if (widget->autoFillBackground() || widget->isWindow()) {
            return widget->palette().color(widget->autoFillBackground() ? widget->backgroundRole()
                                                                        : QPalette::Window);
        }
    }
    return control->palette().color(QPalette::Window);
}

QColor face(const QWidget* control) {
    const QPalette& palette = control->palette();
    const auto* list = qobject_cast<const QComboBox*>(control);
    if ((list && !list->isEditable()) || qobject_cast<const QPushButton*>(control)) {
        return palette.color(QPalette::Button);
    }
    return isBox(control) ? palette.color(QPalette::Base) : behind(control);
}

// Qt leaves focus frames out of what screen readers see, so the ring adds no
// control to the window's tree.
class FocusMark : public QFocusFrame {
public:
    explicit FocusMark(QWidget* control) : QFocusFrame(control) {}

    void follow(QWidget* control) {
        if (control_) {
            control_->removeEventFilter(this);
        }
        control_ = control;
        if (parentWidget() != control) {
            setParent(control);
        }
        control->installEventFilter(this);
        fit();
        show();
    }

    void leave() {
        if (control_) {
            control_->removeEventFilter(this);
        }
        control_ = nullptr;
        hide();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == control_ && event->type() == QEvent::Resize) {
            fit();
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (!isBox(control_)) {
            painter.fillRect(rect(), look::focusMarkOn(behind(control_)));
        } else {
            // The style draws a box's edge a shade darker than its window colour.
            painter.fillRect(
                rect(), look::focusMarkOn(control_->palette().color(QPalette::Window).darker(140)));
            painter.fillRect(rect().adjusted(kOuterWidth, kOuterWidth, -kOuterWidth, -kOuterWidth),
                             look::focusMarkOn(face(control_)));
        }
    }

private:
    void fit() {
        setGeometry(control_->rect());
        const QRect local = rect();
        setMask(QRegion(local).subtracted(
            QRegion(local.adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth))));
        raise();
        update();
    }

    QPointer<QWidget> control_;
};

}  // namespace

void installFocusMarks() {
    static QPointer<FocusMark> mark;
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
        QWidget* control = markedControl(now);
        if (!control) {
            if (mark) {
                mark->leave();
            }
            return;
        }
        if (!mark) {
            mark = new FocusMark(control);
        }
        mark->follow(control);
    });
}
