#pragma once

#include <QProxyStyle>

// Draws a closed drop-down list and a header section in the plain colour of
// their palette's button role, as the windows give them, where the base
// style would lay a gradient of its own over that colour.
class FlatStyle : public QProxyStyle {
public:
    // Takes ownership of base; without one, a new instance of the application's style.
    explicit FlatStyle(QStyle* base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

    // The instance the program's controls share; it lives as long as the process.
    static FlatStyle* shared();
};
