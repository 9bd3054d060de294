/*
 * Builds one radio button per item in a column and uses the item's position as its button id, so
 * that indexes and ids are interchangeable.
 */
#include "ui/radio_group.h"

#include <QRadioButton>
#include <QVBoxLayout>

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent) {
    // The caption's blanks only set it off from the frame.
    setAccessibleName(caption.trimmed());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        buttons_.addButton(button, i);
        layout->addWidget(button);
    }
    // With no items this does nothing, and itemIndex() stays -1.
    setItemIndex(0);
    connect(&buttons_, &QButtonGroup::idClicked, this, &RadioGroup::clicked);
}

void RadioGroup::setItemIndex(int index) {
    // An index without a button leaves the choice unchanged.
    if (auto* button = buttons_.button(index)) {
        button->setChecked(true);
    }
}
