#pragma once

#include <QColor>
#include <QFont>

class QWidget;
class QAbstractButton;

// The colours and fonts that every window of the program shares.
namespace look {

inline QColor background() {
    return QColor(58, 110, 165);
}
inline QColor silver() {
    return QColor(192, 192, 192);
}
inline QColor scrollBarGrey() {
    return QColor(200, 200, 200);
}
inline QColor infoYellow() {
    return QColor(255, 255, 225);
}
inline QColor maroon() {
    return QColor(128, 0, 0);
}
// The focus mark over a face of the given colour: black or white, whichever
// stands out more, which is never less than four and a half to one.
QColor focusMarkOn(const QColor& face);

// The first of the wanted font families that is installed, else the first.
// Fonts name an installed family: for a missing one, or an alias such as
// Arial where only its stand-in is installed, the font database searches for
// substitutes again at every new size and weight.
QString installedFamily(const QStringList& wanted);
// Arial, or the font made to its metrics.
QString arialFamily();
// The program's text font: an 11-pixel sans, the classic dialog font.
QFont applicationFont();

// A window with the program's background colour.
void paintWindow(QWidget* window);
// An edit or combo box on a silver (or other) background.
void paintBox(QWidget* box, const QColor& colour);
// A flat button with a bold caption in the given colour.
void makeFlatButton(QAbstractButton* button, const QColor& captionColour,
                    const QString& family = {});
// A label or check box caption in white.
void whiteText(QWidget* widget);
// The caption colour of a disabled control, on the program's background.
inline QColor disabledText() {
    return QColor(160, 160, 160);
}

// Every caption of a window shown whole: a label grows to fit its caption, a
// control that cannot grow takes the narrow face of its font. The window's own
// controls, not those of the windows it holds; a control hidden on purpose is
// fitted when it is first shown.
void fitCaptions(QWidget* window);

}  // namespace look
