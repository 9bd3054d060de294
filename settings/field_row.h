#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// A row of the proxy and SMTP dialogs: a white caption on the left, a silver
// box from a common left edge, both at the row's top.
namespace fieldRow {

// The width of a box for a name or a password.
constexpr int kWideBox = 169;

QLabel* label(QWidget* parent, const char* name, const QString& caption, int top);
QLineEdit* box(QWidget* parent, const char* name, int width, int top);
// The note, shown when the kept password cannot be read, under the password
// box of the row at boxTop.
QLabel* passwordNotice(QWidget* parent, int boxTop);

}  // namespace fieldRow
