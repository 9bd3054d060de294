/*
 * Builds the windows' buttons, labels, check boxes and edit boxes in one look. Each builder
 * creates the control under its parent, which then owns it, gives it an object name and a fixed
 * rectangle, and passes its colours to look. tieLabel then joins a finished label to its box.
 */
#include "ui/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <limits>

#include "ui/cached_panel_style.h"
#include "ui/flat_button.h"
#include "ui/look.h"
#include "ui/win_text.h"

namespace controls {

FlatButton* flatButton(QWidget* parent, const char* name, const QString& caption, const QIcon& icon,
                       const QRect& at, const QColor& captionColour, const QString& family) {
    auto* button = named(new FlatButton(parent), name);
    button->setText(caption);
    button->setIcon(icon);
    button->setAutoRaise(true);
    // Without an icon the button is text only, so no room is kept for a picture.
    button->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly
                                             : Qt::ToolButtonTextBesideIcon);
    button->setGeometry(at);
    look::makeFlatButton(button, captionColour, family);
    return button;
}

QLabel* whiteLabel(QWidget* parent, const char* name, const QString& caption, const QRect& at) {
    auto* label = named(new QLabel(caption, parent), name);
    // A label may hold a server's or a file's words: never markup.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(at);
    look::whiteText(label);
    return label;
}

QCheckBox* whiteCheckBox(QWidget* parent, const char* name, const QString& caption,
                         const QRect& at) {
    auto* box = named(new QCheckBox(caption, parent), name);
    box->setGeometry(at);
    look::whiteText(box);
    return box;
}

// The name is copied from the caption as it is now, so a label whose text changes later must be
// tied again.
void tieLabel(QLabel* label, QWidget* box) {
    label->setBuddy(box);
    box->setAccessibleName(label->text());
    // A screen reader shows the edit field of a combo box on its own.
    if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit()) {
        combo->lineEdit()->setAccessibleName(label->text());
    }
}

QLineEdit* silverEdit(QWidget* parent, const char* name, const QRect& at, BoxText takes) {
    auto* edit = named(new QLineEdit(parent), name);
    edit->setGeometry(at);
    look::paintBox(edit, look::silver());
    edit->setStyle(CachedPanelStyle::shared());
    // Only a box for Cp1251 text gets this limit; BoxText::Any leaves typing and pasting as Qt has
    // them.
    if (takes == BoxText::Cp1251) {
        keepCp1251(edit);
    }
    // A stored value of any length comes back whole; the default cuts at 32767.
    edit->setMaxLength(std::numeric_limits<int>::max());
    return edit;
}

QFont dialogFont() {
    // The 8 is in points, so the size in pixels follows the screen's resolution.
    return QFont(look::arialFamily(), 8);
}

}  // namespace controls
