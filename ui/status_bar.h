#pragma once

#include <QLabel>
#include <QStatusBar>
#include <vector>

// A status bar of fixed-width text panels; the last takes the rest.
class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    StatusBar(const std::vector<int>& widths, QWidget* parent);

    QString panelText(int index) const {
        return panels_.at(static_cast<std::size_t>(index))->text();
    }
    void setPanelText(int index, const QString& text);

private:
    std::vector<QLabel*> panels_;
};
