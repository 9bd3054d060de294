#include "ui/look.h"

#include <QAbstractButton>
#include <QPalette>
#include <QWidget>

namespace look {

QFont applicationFont() {
    QFont font;
    // Where the classic font is missing, Arial's metrics come closest to it.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                      QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

void paintWindow(QWidget* window) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, background());
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void paintBox(QWidget* box, const QColor& colour) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    palette.setColor(QPalette::Text, Qt::black);
    box->setPalette(palette);
}

void makeFlatButton(QAbstractButton* button, const QColor& captionColour, const QString& family) {
    QFont font = button->font();
    if (!family.isEmpty()) {
        font.setFamily(family);
        font.setStyleHint(QFont::SansSerif);
    }
    font.setBold(true);
    button->setFont(font);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, captionColour);
    palette.setColor(QPalette::WindowText, captionColour);
    palette.setColor(QPalette::Button, background());
    button->setPalette(palette);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
}

void whiteText(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    widget->setPalette(palette);
}

}  // namespace look
