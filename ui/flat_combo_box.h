#pragma once

#include <QComboBox>

// A closed drop-down list drawn by FlatStyle, whose style it does not take as
// its own: a style set on a combo box makes Qt build its popup list at once,
// which this one builds when it is first opened.
class FlatComboBox : public QComboBox {
public:
    explicit FlatComboBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
