#pragma once

#include <QColor>
#include <QIcon>
#include <QRect>
#include <QString>

#include "ui/flat_button.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

// The controls the program's windows are made of, named as the code knows them.
namespace controls {

template <typename T>
T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A flat button with a bold caption; without an icon it shows text only.
FlatButton* flatButton(QWidget* parent, const char* name, const QString& caption, const QIcon& icon,
                       const QRect& at, const QColor& captionColour = Qt::white,
                       const QString& family = {});
QLabel* whiteLabel(QWidget* parent, const char* name, const QString& caption, const QRect& at);
QCheckBox* whiteCheckBox(QWidget* parent, const char* name, const QString& caption,
                         const QRect& at);
// Ties a label to the box it names: its caption is the box's name for a
// screen reader.
void tieLabel(QLabel* label, QWidget* box);
// A silver edit box that keeps to what Windows-1251 can hold, of any length.
// What an edit box takes: Windows-1251 only (a stored value) or any text.
enum class BoxText { Cp1251, Any };
QLineEdit* silverEdit(QWidget* parent, const char* name, const QRect& at,
                      BoxText takes = BoxText::Cp1251);

// The dialogs' captions are sized for a small narrow font, as on Windows.
QFont dialogFont();

}  // namespace controls
