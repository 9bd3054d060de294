#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

// A framed group of radio buttons with an item index, as the forms use for
// their choices. clicked() follows a choice made by the user.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent);

    int itemIndex() const { return buttons_.checkedId(); }
    void setItemIndex(int index);
    QAbstractButton* item(int index) const { return buttons_.button(index); }

signals:
    void clicked();

private:
    QButtonGroup buttons_;
};
