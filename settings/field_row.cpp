/*
 * Lays out dialog rows on two fixed columns, so a caller gives only the row's top; the password
 * row reuses the plain box and ties it to its notice and keeper.
 */
#include "settings/field_row.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "ui/controls.h"
#include "ui/kept_password.h"

namespace fieldRow {
namespace {

constexpr int kLabelLeft = 16;
constexpr int kBoxLeft = 144;

}  // namespace

QLabel* label(QWidget* parent, const char* name, const QString& caption, int top) {
    // Three pixels down centres the 16-pixel caption against the 21-pixel box; its width, 144 - 16
    // - 8 = 120, leaves a gap of 8 before the box.
    return controls::whiteLabel(parent, name, caption,
                                QRect(kLabelLeft, top + 3, kBoxLeft - kLabelLeft - 8, 16));
}

QLineEdit* box(QWidget* parent, const char* name, int width, int top) {
    return controls::silverEdit(parent, name, QRect(kBoxLeft, top, width, 21));
}

std::tuple<QLineEdit*, QLabel*, KeptPassword*> passwordRow(QDialog* dialog, int top) {
    QLineEdit* password = box(dialog, "edPassword", kWideBox, top);
    password->setEchoMode(QLineEdit::Password);
    // 42 is the character code of the star.
    password->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    QLabel* notice = controls::whiteLabel(
        dialog, "lbPassNotice",
        QCoreApplication::translate("fieldRow", "Сохранённый пароль недоступен"),
        QRect(kBoxLeft, top + 23, 180, 16));
    return {password, notice, new KeptPassword(dialog, password, notice)};
}

}  // namespace fieldRow
