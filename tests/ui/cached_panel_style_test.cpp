#include "ui/cached_panel_style.h"

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyleFactory>
#include <QTest>

#include "ui/look.h"

namespace {

// The base style, counting the panels it draws.
class CountingStyle : public QProxyStyle {
public:
    CountingStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        panels += element == PE_PanelLineEdit;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    mutable int panels = 0;
};

// A window in the program's colour holding one silver box on a plain container.
struct Window {
    Window() {
        QApplication::setCursorFlashTime(0);  // a cursor that stays, for equal pictures
        window.setGeometry(100, 100, 300, 80);
        look::paintWindow(&window);
        container = new QWidget(&window);
        container->setGeometry(0, 0, 300, 80);
        box = new QLineEdit(container);
        box->setGeometry(20, 20, 200, 21);
        look::paintBox(box, look::silver());
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // What the window shows where the box is, with a margin around it.
    QImage picture() { return window.grab(box->geometry().adjusted(-3, -3, 3, 3)).toImage(); }

    QWidget window;
    QWidget* container;
    QLineEdit* box;
};

// Takes two pictures with the style over a counting base, checks each against
// the base style's own, and says how many panels the base drew for them.
int panelsDrawnForTwoPictures(Window& w) {
    const QImage asBase = w.picture();
    auto* counting = new CountingStyle;
    CachedPanelStyle style(counting);
    w.box->setStyle(&style);
    EXPECT_EQ(w.picture(), asBase);
    EXPECT_EQ(w.picture(), asBase);
    w.box->setStyle(nullptr);
    return counting->panels;
}

TEST(CachedPanelStyle, DrawsEachBoxAsItsBaseStyleDoes) {
    const struct {
        const char* name;
        bool focused, enabled, readOnly;
        const char* text;
    } cases[] = {
        {"empty", false, true, false, ""},
        {"focused with a cursor", true, true, false, ""},
        {"focused with text", true, true, false, "+380 44 123"},
        {"disabled", false, false, false, "380"},
        {"read only", true, true, true, "380"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        w.box->setText(QString::fromUtf8(c.text));
        w.box->setEnabled(c.enabled);
        w.box->setReadOnly(c.readOnly);
        if (c.focused) {
            w.window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
            w.box->setFocus();
            ASSERT_TRUE(w.box->hasFocus());
        }
        EXPECT_EQ(panelsDrawnForTwoPictures(w), 1) << "the second picture is drawn from the first";
    }
}

// Where more than one plain colour may lie behind the box, the base style draws it each time.
TEST(CachedPanelStyle, DrawsOverAnythingElseAsItsBaseStyleDoes) {
    const struct {
        const char* name;
        void (*change)(Window&);
    } cases[] = {
        {"a gradient behind",
         [](Window& w) {
             QLinearGradient gradient(0, 0, 300, 0);
             gradient.setColorAt(0, Qt::red);
             gradient.setColorAt(1, Qt::blue);
             QPalette palette = w.window.palette();
             palette.setBrush(QPalette::Window, gradient);
             w.window.setPalette(palette);
         }},
        {"a label stacked under it",
         [](Window& w) {
             auto* label = new QLabel(QStringLiteral("Тема"), w.container);
             label->setGeometry(10, 25, 40, 13);
             label->show();
             label->lower();
         }},
        {"a style sheet painting its container",
         [](Window& w) {
             w.container->setObjectName(QStringLiteral("container"));
             w.container->setStyleSheet(QStringLiteral(
                 "#container { background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, "
                 "stop: 0 red, stop: 1 blue) }"));
         }},
        {"a container that paints",
         [](Window& w) {
             auto* frame = new QFrame(&w.window);
             frame->setGeometry(0, 0, 300, 80);
             frame->setFrameShape(QFrame::Box);
             w.container->setParent(frame);
             w.container->show();
             frame->show();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        c.change(w);
        EXPECT_EQ(panelsDrawnForTwoPictures(w), 2);
    }
}

}  // namespace
