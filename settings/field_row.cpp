#include "settings/field_row.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include "ui/controls.h"

namespace fieldRow {
namespace {

constexpr int kLabelLeft = 16;
constexpr int kBoxLeft = 144;

}  // namespace

QLabel* label(QWidget* parent, const char* name, const QString& caption, int top) {
    return controls::whiteLabel(parent, name, caption,
                                QRect(kLabelLeft, top + 3, kBoxLeft - kLabelLeft - 8, 16));
}

QLineEdit* box(QWidget* parent, const char* name, int width, int top) {
    return controls::silverEdit(parent, name, QRect(kBoxLeft, top, width, 21));
}

QLabel* passwordNotice(QWidget* parent, int boxTop) {
    return controls::whiteLabel(
        parent, "lbPassNotice",
        QCoreApplication::translate("fieldRow", "Сохранённый пароль недоступен"),
        QRect(kBoxLeft, boxTop + 23, 180, 16));
}

}  // namespace fieldRow
