#pragma once

#include <QFrame>
#include <QIcon>
#include <QKeySequence>
#include <QString>
#include <functional>
#include <span>

class QObject;
class QToolButton;

// The bar the buttons stand on: a named tool bar to a screen reader.
class ToolBar : public QFrame {
    Q_OBJECT
public:
    explicit ToolBar(QWidget* parent);
};

// The row of flat buttons along the top of a window.
namespace toolBar {

struct Button {
    QToolButton** slot;
    const char* name;
    QString caption;
    QIcon icon;
    int left;
    int width;
    // None for a button that has nothing to do yet.
    std::function<void()> click;
    // The key that presses it, named in its hint; none for most.
    QKeySequence key = {};
};

// Where the buttons stand on the bar and how large their captions are.
struct Row {
    int top;
    int height;
    // 0 keeps the window's own size.
    int captionPixels = 0;
};

// Each button, with a white bold Arial caption, is put in its slot; its click
// is connected for as long as the window lives. Tab reaches them left to right.
void addButtons(QWidget* bar, const Row& row, std::span<const Button> buttons, QObject* window);

}  // namespace toolBar
