#include "ui/flat_combo_box.h"

#include <QPainter>
#include <QStyleOptionComboBox>

#include "ui/flat_style.h"

FlatComboBox::FlatComboBox(QWidget* parent) : QComboBox(parent) {}

// QComboBox's own painting, through the flat style; the rest of the box (its
// sizes, the parts a click hits, the popup) is the base style's in both.
void FlatComboBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QStyle* style = FlatStyle::shared();
    style->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
        option.currentText = placeholderText();
    }
    style->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, this);
}
