#pragma once

#include <QString>
#include <tuple>

class KeptPassword;
class QDialog;
class QLabel;
class QLineEdit;
class QWidget;

// A row of the proxy, SMTP and phone dialogs: a white caption on the left, a silver
// box from a common left edge, both at the row's top.
namespace fieldRow {

// The width of a box for a name or a password.
constexpr int kWideBox = 169;

QLabel* label(QWidget* parent, const char* name, const QString& caption, int top);
QLineEdit* box(QWidget* parent, const char* name, int width, int top);
// The password box of the row at top, its letters shown as stars; the note
// under it that shows while the stored password cannot be opened; the keeper
// of that password.
std::tuple<QLineEdit*, QLabel*, KeptPassword*> passwordRow(QDialog* dialog, int top);

}  // namespace fieldRow
