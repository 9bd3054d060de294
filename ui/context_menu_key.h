#pragma once

#include <QObject>

// Shift+F10 opens the context menu of the focused control, as the Menu key
// does: at its caret or current item, not where the mouse happens to be.
class ContextMenuKey : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Once for the whole application.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
