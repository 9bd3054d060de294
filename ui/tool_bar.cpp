#include "ui/tool_bar.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QToolButton>

#include "ui/controls.h"
#include "ui/flat_button.h"

namespace {

QAccessibleInterface* toolBarFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("ToolBar")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::ToolBar);
    }
    return nullptr;
}

}  // namespace

ToolBar::ToolBar(QWidget* parent) : QFrame(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(toolBarFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAccessibleName(QCoreApplication::translate("ToolBar", "Панель инструментов"));
}

namespace toolBar {

void addButtons(QWidget* bar, const Row& row, std::span<const Button> buttons, QObject* window) {
    // Qt's Tab order follows creation by default, so list the buttons from left to right.
    for (const Button& b : buttons) {
        FlatButton* button = controls::flatButton(bar, b.name, b.caption, b.icon,
                                                  QRect(b.left, row.top, b.width, row.height),
                                                  Qt::white, QStringLiteral("Arial"));
        *b.slot = button;
        if (!b.key.isEmpty()) {
            button->bindKeys({b.key});
        }
        if (row.captionPixels > 0) {
            QFont caption = (*b.slot)->font();
            caption.setPixelSize(row.captionPixels);
            (*b.slot)->setFont(caption);
        }
        // Calling an empty std::function would throw, so such a button stays unconnected.
        if (b.click) {
            QObject::connect(*b.slot, &QToolButton::clicked, window, b.click);
        }
    }
}

}  // namespace toolBar
